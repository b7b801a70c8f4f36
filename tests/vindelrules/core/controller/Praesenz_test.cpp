/*
 * Checks the questions a rule asks about which fields and groups are filled, empty or invalid. The
 * fixture enters one data set with all three kinds of field, lauf() checks it, and the controller
 * then answers for lists of templates, each of which picks one or more instances. An invalid field
 * counts neither as filled nor as empty, and most of the expected answers turn on that. A second
 * test asks whether whole forms exist.
 */
#include <gtest/gtest.h>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

class PraesenzTest : public ControllerTest {
protected:
    // Two entries fail the formal check: the overlong Name, and the x in PosWert, which is no
    // number. PosText is filled in position 3 alone, and UsbNr is left out.
    PraesenzTest() {
        daten.mit("/Kopf/Name", {1, 1}, "ein Name, der viel zu lang ist")
            .mit("/Kopf/Datum", {1, 1}, "20210101")
            .mit("/Anm/Betrag", {1, 1}, "5", 1)
            .mit("/Anm/Pos/PosText", {1, 3, 1}, "nur die dritte", 1)
            .mit("/Anm/Pos/PosWert", {1, 2, 1}, "x", 1);
    }

    // Of the form instance with USB number 1.
    const RtIdentifierTemplate betrag = vorlage("Betrag", {{1, 1}, {1, 1}}, {1, 1});
    const RtIdentifierTemplate usbNr = vorlage("UsbNr", {{1, 1}, {1, 1}}, {1, 1});  // empty
    const RtIdentifierTemplate name = vorlage("Name", {{1, 1}, {1, 1}});            // formally invalid
    const RtIdentifierTemplate datumKopf = vorlage("Datum", {{1, 1}, {1, 1}});
    const RtIdentifierTemplate posTexte = vorlage("PosText", {{1, 1}, {1, 5}, {1, 1}}, {1, 1});
    // Positions 3 to 5 with three instances each, nine fields in all. Position 2 stays outside
    // because its first instance holds the invalid x.
    const RtIdentifierTemplate posWerte = vorlage("PosWert", {{1, 1}, {3, 5}, {1, 3}}, {1, 1});  // all empty
    // Group instances: the second holds only an invalid value, the third a text.
    const RtIdentifierTemplate pos2 = vorlage("/Anm/Pos", {{1, 1}, {2, 2}}, {1, 1});
    const RtIdentifierTemplate pos3 = vorlage("/Anm/Pos", {{1, 1}, {3, 3}}, {1, 1});
    const RtIdentifierTemplate allePos = vorlage("/Anm/Pos", {{1, 1}, {1, 5}}, {1, 1});
};

TEST_F(PraesenzTest, EachPresenceTestOverFilledEmptyAndInvalidFields) {
    const MainValidatorController& ctl = lauf();
    using T = Templates;
    // A true answer that rests on a field being empty comes as U, not W: all empty, one empty, or
    // filled unevenly. Answers that rest on filled fields alone come as W.
    constexpr std::int32_t W = TriState::kWahr, U = TriState::kWahrUnsicher, F = TriState::kFalsch;
    struct Fall {
        const char* test;
        std::int32_t antwort;
        std::int32_t erwartet;
    };
    // Without templates the "all" questions hold (W for filled, U for empty) and the "one of"
    // questions do not. A template with a range counts by instance: betrag and the third of
    // posTexte make two filled fields, which is more than one. For "not exactly one", usbNr has
    // none filled and gives U, betrag has one and gives F, betrag with datumKopf has two and gives
    // W. An invalid field, or a group that encloses one, also turns the emptiness tests to F.
    const Fall faelle[] = {
        {"sindBelegt ()", ctl.sindBelegt(zustand, T{}), W},
        {"sindBelegt (betrag)", ctl.sindBelegt(zustand, T{betrag}), W},
        {"sindBelegt (betrag, usbNr)", ctl.sindBelegt(zustand, T{betrag, usbNr}), F},
        {"sindBelegt (name): invalid although the data hold a text", ctl.sindBelegt(kopf, T{name}), F},
        {"existiert (pos3)", ctl.existiert(zustand, T{pos3}), W},
        {"existiert (pos2): only an invalid value", ctl.existiert(zustand, T{pos2}), F},
        {"sindAlleLeer ()", ctl.sindAlleLeer(zustand, T{}), U},
        {"sindAlleLeer (usbNr, posWerte)", ctl.sindAlleLeer(zustand, T{usbNr, posWerte}), U},
        {"sindAlleLeer (usbNr, name)", ctl.sindAlleLeer(zustand, T{usbNr, name}), F},
        {"sindAlleLeer (pos2): encloses an invalid field", ctl.sindAlleLeer(zustand, T{pos2}), F},
        {"sindAlleLeer (betrag)", ctl.sindAlleLeer(zustand, T{betrag}), F},
        {"istEinesBelegt ()", ctl.istEinesBelegt(zustand, T{}), F},
        {"istEinesBelegt (posTexte): the third alone", ctl.istEinesBelegt(zustand, T{posTexte}), W},
        {"istEinesBelegt (usbNr, name)", ctl.istEinesBelegt(zustand, T{usbNr, name}), F},
        {"existiertEines (allePos)", ctl.existiertEines(zustand, T{allePos}), W},
        {"istEinesLeer ()", ctl.istEinesLeer(zustand, T{}), F},
        {"istEinesLeer (betrag, usbNr)", ctl.istEinesLeer(zustand, T{betrag, usbNr}), U},
        {"istEinesLeer (betrag, name)", ctl.istEinesLeer(zustand, T{betrag, name}), F},
        {"istEinesLeer (posTexte)", ctl.istEinesLeer(zustand, T{posTexte}), U},
        {"istUneinheitlichBelegt ()", ctl.istUneinheitlichBelegt(zustand, T{}), F},
        {"istUneinheitlichBelegt (betrag, usbNr)", ctl.istUneinheitlichBelegt(zustand, T{betrag, usbNr}), U},
        {"istUneinheitlichBelegt (betrag, datumKopf)", ctl.istUneinheitlichBelegt(zustand, T{betrag, datumKopf}), F},
        {"istUneinheitlichBelegt (usbNr, posWerte)", ctl.istUneinheitlichBelegt(zustand, T{usbNr, posWerte}), F},
        {"istUneinheitlichBelegt (betrag, name)", ctl.istUneinheitlichBelegt(zustand, T{betrag, name}), F},
        {"istUneinheitlichBelegt (betrag, pos2)", ctl.istUneinheitlichBelegt(zustand, T{betrag, pos2}), F},
        {"mehrAlsEinesBelegt ()", ctl.mehrAlsEinesBelegt(zustand, T{}), F},
        {"mehrAlsEinesBelegt (betrag, datumKopf)", ctl.mehrAlsEinesBelegt(zustand, T{betrag, datumKopf}), W},
        {"mehrAlsEinesBelegt (betrag, posTexte)", ctl.mehrAlsEinesBelegt(zustand, T{betrag, posTexte}), W},
        {"mehrAlsEinesBelegt (betrag, usbNr)", ctl.mehrAlsEinesBelegt(zustand, T{betrag, usbNr}), F},
        {"nichtGenauEinesBelegt (usbNr)", ctl.nichtGenauEinesBelegt(zustand, T{usbNr}), U},
        {"nichtGenauEinesBelegt (betrag)", ctl.nichtGenauEinesBelegt(zustand, T{betrag}), F},
        {"nichtGenauEinesBelegt (betrag, datumKopf)", ctl.nichtGenauEinesBelegt(zustand, T{betrag, datumKopf}), W},
    };
    for (const auto& [test, antwort, erwartet] : faelle) EXPECT_EQ(antwort, erwartet) << test;

    EXPECT_TRUE(ctl.keinesVorhanden(zustand, T{}));
    // Here an invalid field does count as absent, unlike in sindAlleLeer, where the same name
    // gives F.
    EXPECT_TRUE(ctl.keinesVorhanden(zustand, T{usbNr, posWerte, name}));
    EXPECT_FALSE(ctl.keinesVorhanden(zustand, T{usbNr, posTexte}));
    EXPECT_EQ(ctl.pruefeFeld(id("Betrag", {1, 1}, 1), false), 0);
    EXPECT_EQ(ctl.pruefeFeld(id("UsbNr", {1, 1}, 1), false), 1);
    EXPECT_EQ(ctl.pruefeFeld(id("Name", {1, 1}), false), 2);
}

TEST_F(PraesenzTest, GroupsExistByFormRunningNumberAndNumber) {
    const MainValidatorController& ctl = lauf();
    // The arguments after the form are the running number and the number, and 0 leaves that one
    // open. The data hold Anm with 1 and 1, so 2 or 3 in either place finds nothing.
    EXPECT_EQ(ctl.existiertGruppe("Anm", 0, 0), TriState::kWahr);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 1, 0), TriState::kWahr);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 2, 0), TriState::kFalsch);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 0, 1), TriState::kWahr);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 0, 3), TriState::kFalsch);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 1, 1), TriState::kWahr);
    EXPECT_EQ(ctl.existiertGruppe("Anm", 2, 1), TriState::kFalsch);
    // A form without USB numbers is recorded under NUMBER_NONE.
    EXPECT_EQ(ctl.existiertGruppe("Kopf", 1, 0), TriState::kWahr);
    // A form that the data do not contain is answered with false, not with an exception.
    EXPECT_EQ(ctl.existiertGruppe("Fremd", 0, 0), TriState::kFalsch);
    // Absence is uncertain even when nothing is found, as with the emptiness tests above.
    EXPECT_EQ(ctl.fehltGruppe("Anm", 2, 0), TriState::kWahrUnsicher);
    EXPECT_EQ(ctl.fehltGruppe("Anm", 1, 0), TriState::kFalsch);
}

using LeererLaufTest = ControllerTest;

TEST_F(LeererLaufTest, NoGroupExistsInAnEmptyDataSet) {
    // The plain fixture enters no values, so even with both arguments left open no instance is
    // found.
    EXPECT_EQ(lauf().existiertGruppe("Anm", 0, 0), TriState::kFalsch);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
