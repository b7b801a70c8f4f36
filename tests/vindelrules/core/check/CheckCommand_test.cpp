#include "vindelrules/core/check/CheckCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/check/FeldWerteIteratorWrapper.h"

namespace vindelrules_39_0::testing {
namespace {

class CheckCommandTest : public ::testing::Test {
protected:
    CheckCommandTest() : meta_(baueTestDatenart()), sicht(meta_->getValidierungsSicht()) {}

    /// Runs the formal check over `daten`; the command stays for inspection.
    CheckCommand& pruefe(const std::set<RtInternalIdentifier>* filter = nullptr, ValidierungsModus modus = {}) {
        kommando = std::make_unique<CheckCommand>(nullptr, modus, &sicht, &log);
        kommando->getKontext().setDaten(&daten);
        kommando->checkFormal(filter, &ergebnis);
        return *kommando;
    }

    const CheckContext& kontext() const { return kommando->getKontext(); }

    std::unique_ptr<MetaDatenartVZApp> meta_;
    const IMetaDataValidierung& sicht;
    TestDaten daten;
    ErgebnisProtokoll ergebnis;
    LogProtokoll log;
    std::unique_ptr<CheckCommand> kommando;
};

struct WertFall {
    const char* pfad;
    Indices indices;
    std::int32_t nummer;
    std::string wert;
    const char* key;  ///< the one formal error expected; empty for a valid value
};

TEST_F(CheckCommandTest, EachFaultOfAValueGivesItsKey) {
    const WertFall faelle[] = {
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "Max", ""},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "Groß", ""},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "", "feldLeer"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, " ", "fuehrendesBlank"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "\tMax", "fuehrendesBlank"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "Max\t", "nachfolgendesBlank"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "5 €", "ZeichenNichtImZeichensatz"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "M\xC3", "ZeichenNichtImZeichensatz"},
        {"/Kopf/Name", {1, 1}, NUMBER_NONE, "Ein Name von mehr als zwanzig Zeichen", "stringZuLang"},
        {"/Kopf/Name", {1}, NUMBER_NONE, "Max", "falscheAnzahlIndices"},
        {"/Kopf/Name", {0, 1}, NUMBER_NONE, "Max", "zuKleineLfdNummer"},
        {"/Kopf/Name", {1, 0}, NUMBER_NONE, "Max", "zuKleineZeile"},
        {"/Kopf/Name", {2, 1}, NUMBER_NONE, "Max", "zuGrosseLfdNummer"},
        {"/Kopf/Name", {1, 2}, NUMBER_NONE, "Max", "zuGrosseZeile"},
        {"/Kopf/Name", {1, 1}, 1, "Max", "usbAngegebenBeiMaxUsbNull"},
        {"/Anm/Pos/PosWert", {2, 5, 3}, 3, "5", ""},
        {"/Anm/Pos/PosWert", {1, 0, 1}, 1, "5", "zuKleineKontextnummer"},
        {"/Anm/Pos/PosWert", {1, 1, 0}, 1, "5", "zuKleineZeile"},
        {"/Anm/Pos/PosWert", {1, 6, 1}, 1, "5", "zuGrosseKontextnummer"},
        {"/Anm/Pos/PosWert", {1, 1, 4}, 1, "5", "zuGrosseZeile"},
        {"/Anm/Betrag", {1, 1}, NUMBER_NONE, "5", "keinUsbAngegeben"},
        {"/Anm/Betrag", {1, 1}, 0, "5", "zuKleinerUsb"},
        {"/Anm/Betrag", {1, 1}, 4, "5", "zuGrosserUsb"},
        {"/Kopf/Art", {1, 1}, NUMBER_NONE, "C", "stringFalschesMuster"},
        {"/Kopf/IdNr", {1, 1}, NUMBER_NONE, "01234567888", "testIDNummer"},
        {"/Kopf/Unbekannt", {1, 1}, NUMBER_NONE, "x", "feldUnbekannt"},
        {"/Anm/Land", {1, 1}, 1, "Text der Gruppe", ""},
    };
    for (const auto& fall : faelle) {
        daten = TestDaten();
        ergebnis = ErgebnisProtokoll();
        daten.mit(fall.pfad, fall.indices, fall.wert, fall.nummer);
        pruefe();
        const std::vector<std::string> erwartet =
            *fall.key == '\0' ? std::vector<std::string>{} : std::vector<std::string>{fall.key};
        EXPECT_EQ(ergebnis.ids(), erwartet) << fall.pfad << " '" << fall.wert << "'";
    }
}

TEST_F(CheckCommandTest, AReportNamesTheRuleTheFieldAndFillsTheTextsPlaceholders) {
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Anm/Pos/PosWert", {1, 6, 1}, "5", 1).mit("/Kopf/Name", {1}, "Max");
    pruefe();
    // In the data set's order: path, number, indices.
    ASSERT_EQ(ergebnis.berichte.size(), 3u);
    EXPECT_EQ(ergebnis.berichte[0].text,
              "Die Instanznummer für Kontext '/Anm/Pos' wurde mit 6 spezifiziert, es sind aber maximal 5 erlaubt.");
    EXPECT_EQ(ergebnis.berichte[1].text,
              "Für das Feld '/Kopf/Name' wurden 1 Indices spezifiziert, aber 2 Indices erwartet.");
    const Bericht& leer = ergebnis.berichte[2];
    EXPECT_EQ(leer.regel, "formalePruefung");
    EXPECT_EQ(leer.art, ART_WERTFEHLER);
    EXPECT_EQ(leer.feld, RtExternalIdentifier("/Kopf/Name", {1, 1}, NUMBER_NONE));
    EXPECT_EQ(leer.felder1, std::vector<RtExternalIdentifier>{leer.feld});
    EXPECT_EQ(leer.text, "Der Wert des Feldes '$/[]/Kopf[1]/Name[1]$' darf kein Leerstring sein.");
}

TEST_F(CheckCommandTest, ValidValuesAreStoredConvertedAndFaultyOnesMarkedInvalid) {
    daten.mit("/Anm/Pos/PosText", {1, 1, 1}, "Zeile\r\nZwei", 1)
        .mit("/Kopf/Frei", {1, 1}, " darf alles ")
        .mit("/Kopf/Art", {1, 1}, "C")
        .mit("/Anm/Pos/PosWert", {1, 2, 1}, "7", 1);
    pruefe();
    const CheckContext& k = kontext();
    EXPECT_EQ(k.getRohwert(RtInternalIdentifier("PosText", {1, 1, 1}, 1)), "Zeile\nZwei");
    EXPECT_EQ(k.getWert(RtInternalIdentifier("Frei", {1, 1}, NUMBER_NONE)), "X");
    EXPECT_FALSE(k.hasValue(RtInternalIdentifier("Art", {1, 1}, NUMBER_NONE)));
    EXPECT_TRUE(k.isInvalid(RtInternalIdentifier("Art", {1, 1}, NUMBER_NONE), false));
    EXPECT_EQ(k.getInvalidExternals(),
              std::set<RtExternalIdentifier>{RtExternalIdentifier("/Kopf/Art", {1, 1}, NUMBER_NONE)});
    // The group of an invalid field is invalid in the strict sense, and not present for it.
    EXPECT_TRUE(k.isInvalid(RtInternalIdentifier("/Kopf", {1}, NUMBER_NONE), true));
    EXPECT_FALSE(k.isInvalid(RtInternalIdentifier("/Kopf", {1}, NUMBER_NONE), false));
    // A valid value makes every enclosing group instance present.
    EXPECT_EQ(k.getWert(RtInternalIdentifier("/Anm/Pos", {1, 2}, 1)), "X");
    EXPECT_EQ(k.getWert(RtInternalIdentifier("/Anm", {1}, 1)), "X");
    EXPECT_TRUE(k.hasValue(RtInternalIdentifier("/Kopf", {1}, NUMBER_NONE)));
}

TEST_F(CheckCommandTest, AGroupWithOnlyAnInvalidValueIsNotPresentButOneWithATextOfItsOwnIs) {
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "x", 1).mit("/Anm/Land", {1, 2}, "eigener Text", 1);
    pruefe();
    EXPECT_FALSE(kontext().hasValue(RtInternalIdentifier("/Anm/Pos", {1, 1}, 1)));
    EXPECT_EQ(kontext().getRohwert(RtInternalIdentifier("/Anm/Land", {1, 2}, 1)), "eigener Text");
    EXPECT_TRUE(kontext().hasValue(RtInternalIdentifier("/Anm", {1}, 1)));
}

TEST_F(CheckCommandTest, AValueOf100000CodePointsIsTooLongAndOneLessIsChecked) {
    daten.mit("/Anm/Pos/PosText", {1, 1, 1}, std::string(99998, 'a') + "ä", 1)
        .mit("/Anm/Pos/PosText", {1, 2, 1}, std::string(99999, 'a') + "ä", 1);
    pruefe();
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"wertZuLang"});
    EXPECT_EQ(ergebnis.berichte[0].feld, RtExternalIdentifier("/Anm/Pos/PosText", {1, 2, 1}, 1));
    EXPECT_TRUE(kontext().hasValue(RtInternalIdentifier("PosText", {1, 1, 1}, 1)));
}

TEST_F(CheckCommandTest, WithRuleKindHinweisNothingIsReportedButFaultyValuesStayOut) {
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Kopf/Name", {1}, "Max");
    ValidierungsModus modus;
    modus.setRegelart(ValidierungsModus::HINWEIS);
    pruefe(nullptr, modus);
    EXPECT_TRUE(ergebnis.berichte.empty());
    EXPECT_FALSE(kontext().hasValue(RtInternalIdentifier("Name", {1, 1}, NUMBER_NONE)));
    EXPECT_TRUE(kontext().isInvalid(RtInternalIdentifier("Name", {1, 1}, NUMBER_NONE), false));
}

TEST_F(CheckCommandTest, ATestNumberIsStoredAndCountedApart) {
    daten.mit("/Kopf/IdNr", {1, 1}, "01234567888").mit("/Kopf/Name", {1, 1}, "");
    const CheckCommand& k = pruefe();
    EXPECT_EQ(k.getAnzahlNurTestIdNummer(), 1);
    EXPECT_EQ(ergebnis.anzahl(ART_WERTFEHLER), 2);
    EXPECT_TRUE(kontext().hasValue(RtInternalIdentifier("IdNr", {1, 1}, NUMBER_NONE)));
}

TEST_F(CheckCommandTest, AFilterRestrictsTheValueChecksButNotTheStructureChecks) {
    daten.mit("/Kopf/Name", {1, 1}, "")
        .mit("/Anm/Pos/PosWert", {1, 1, 1}, "x", 1)
        .mit("/Anm/Pos/PosWert", {1, 2, 1}, "2", 1)
        .mit("/Anm/Betrag", {1, 1}, "5");
    const std::set<RtInternalIdentifier> filter{RtInternalIdentifier("PosWert", {1, INDEX_ANY, 1}, 1)};
    pruefe(&filter);
    EXPECT_EQ(ergebnis.ids(), (std::vector<std::string>{"keinUsbAngegeben", "zahlHatUngueltigeZeichen"}));
    EXPECT_FALSE(kontext().hasValue(RtInternalIdentifier("Name", {1, 1}, NUMBER_NONE)));
    EXPECT_TRUE(kontext().hasValue(RtInternalIdentifier("PosWert", {1, 2, 1}, 1)));
    // The enclosing group instances of the filter pass it too, and are present.
    EXPECT_TRUE(kontext().hasValue(RtInternalIdentifier("/Anm/Pos", {1, 2}, 1)));
}

TEST_F(CheckCommandTest, AnEmptyFilterChecksEveryValue) {
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Kopf/Art", {1, 1}, "C");
    const std::set<RtInternalIdentifier> leer;
    pruefe(&leer);
    EXPECT_EQ(ergebnis.ids(), (std::vector<std::string>{"stringFalschesMuster", "feldLeer"}));
}

TEST_F(CheckCommandTest, AnUnknownFieldIsReportedWithItsIndicesAndNumberAsWildcards) {
    daten.mit("/Kopf/Alt", {1, 3}, "x", 2).mit("/Kopf/Weg", {1}, "y");
    pruefe();
    ASSERT_EQ(ergebnis.ids(), (std::vector<std::string>{"feldUnbekannt", "feldUnbekannt"}));
    EXPECT_EQ(ergebnis.berichte[0].feld, RtExternalIdentifier("/Kopf/Alt", {0, 0}, 0));
    EXPECT_EQ(ergebnis.berichte[1].feld, RtExternalIdentifier("/Kopf/Weg", {0}, NUMBER_NONE));
}

TEST_F(CheckCommandTest, TheInfoLineNamesFieldKeyAndText) {
    log.infoAn = true;
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Kopf/Name", {0, 1}, "Max");
    pruefe();
    EXPECT_EQ(log.zeilen("info"),
              std::vector<std::string>{"Feld </[]/Kopf[1]/Name[1]> hat formalen Fehler feldLeer: Der Wert des Feldes "
                                       "'$<fieldName>$' darf kein Leerstring sein."});
}

TEST(FeldWerteIteratorWrapper, ReadingPastTheEndIsAnErrorThatIsLoggedAndThrown) {
    TestDaten daten;
    daten.mit("/Kopf/Name", {1, 1}, "Max");
    LogProtokoll log;
    FeldWerteIteratorWrapper werte(&log, daten.iterator());
    ASSERT_TRUE(werte.hasNext());
    EXPECT_EQ(werte.current()->getName(), "/Kopf/Name");
    EXPECT_EQ(werte.wert(), "Max");
    werte.next();
    EXPECT_FALSE(werte.hasNext());
    EXPECT_THROW(werte.current(), std::runtime_error);
    ASSERT_EQ(log.zeilen("error").size(), 1u);
    EXPECT_TRUE(
        log.zeilen("error")[0].starts_with("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @"));
    EXPECT_TRUE(log.zeilen("error")[0].ends_with(" abzufragen, aber dieser iterator ist nicht gueltig."));
}

}  // namespace
}  // namespace vindelrules_39_0::testing
