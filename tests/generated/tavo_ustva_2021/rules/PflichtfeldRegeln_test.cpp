/*
 * Removes or spoils fields of otherwise valid payloads and checks which reports follow. An empty
 * text in a change list deletes the field, so it stands for "not given". Three states are told
 * apart: a missing field gets the report of its required-field rule, a zero counts as filled, and
 * a malformed text gets a formal error only.
 */
#include <gtest/gtest.h>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;
using Namen = std::vector<std::string>;

// Five fields are removed but six reports come, since a missing Kz09 breaks both its length rule
// and its required-field rule. The remaining amounts keep the case itself in the payload. The
// expected order is that of the run, not that of the change list.
TEST(PflichtfeldRegeln, MissingFieldsOfTheCaseReportInRunOrder) {
    const Werte werte = ustva({{"Steuernummer", ""}, {"Kz09", ""}, {"Kz83", ""}, {"Jahr", ""}, {"Zeitraum", ""}});
    EXPECT_EQ(
        regeln(pruefe(werte, ValidierungsModus::FEHLER)),
        (Namen{"UStVA_Laenge_Kz09", "UStVA_Zeitraum_Pflichtfeld", "UStVA_Jahr_Pflichtfeld",
               "UStVA_Steuernummer_Pflichtfeld", "UStVA_Kz09_Pflichtfeld", "UStVA_Kz83_Gesamtsaldo_Pflichtfeld"}));
}

TEST(PflichtfeldRegeln, ThreeCasesWithoutTaxNumberReportEachAndTheCaseRule) {
    // Uses full paths with mit, because the changes reach into three groups at once. A single Jahr
    // is enough to make each of the two added cases exist.
    Werte werte = mit(voranmeldung(), {{std::string(kUStVA) + "Steuernummer", ""},
                                       {std::string(kDf) + "Jahr", "2021"},
                                       {std::string(kSvz) + "Jahr", "2021"}});
    std::vector<std::string> felder;
    for (const Eintrag& e : pruefe(werte, ValidierungsModus::FEHLER)) {
        // Keeps the two ids under test and drops whatever else the incomplete cases raise.
        if (e.id == "110085044" || e.id == "110085099") felder.push_back(e.id + " " + e.feld);
    }
    // 110085044 comes once for each of the three cases. 110085099 comes once in total, on the
    // Dauerfristverlaengerung, and before the others.
    EXPECT_EQ(felder, (std::vector<std::string>{
                          "110085099 /Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)",
                          "110085044 /Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer(-2,1,1,1,1)",
                          "110085044 /Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)",
                          "110085044 "
                          "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer(-2,1,1,1,1)",
                      }));
}

// Runs in mode ALLE and expects complete silence, so a zero here causes neither a missing-field
// error nor a hint.
TEST(PflichtfeldRegeln, ZeroIsAValue) {
    EXPECT_EQ(pruefe(ustva({{"Kz83", "0.00"}})), std::vector<Eintrag>{});
    EXPECT_EQ(pruefe(svz({{"Kz38", "0"}})), std::vector<Eintrag>{});
}

// A formally invalid field is neither filled nor empty: it gets its formal error and no rule speaks of it.
TEST(PflichtfeldRegeln, InvalidValuesGetTheirFormalErrorAlone) {
    struct Fall {
        Werte werte;
        const char* feld;
    };
    // Each payload has exactly one bad field, so a second entry could only come from a rule that
    // used the bad value. Kz83 fails as "0", although "0.00" passes in the test above.
    const Fall faelle[] = {
        {ustva({{"Kz09", "abc"}}), "Steuerfall/Umsatzsteuervoranmeldung/Kz09"},
        {ustva({{"Zeitraum", "13"}}), "Steuerfall/Umsatzsteuervoranmeldung/Zeitraum"},
        {ustva({{"Jahr", "20x1"}}), "Steuerfall/Umsatzsteuervoranmeldung/Jahr"},
        {ustva({{"Kz83", "0"}}), "Steuerfall/Umsatzsteuervoranmeldung/Kz83"},
        {mit(voranmeldung(), {{"Erstellungsdatum", "20211332"}}), "Erstellungsdatum"},
        {df({{"Jahr", "1999x"}}), "Steuerfall/Dauerfristverlaengerung/Jahr"},
    };
    for (const Fall& fall : faelle) {
        const auto eintraege = pruefe(fall.werte);
        // Prints the entries on failure, and ends the whole test, so later cases do not run.
        ASSERT_EQ(eintraege.size(), 1u) << fall.feld << ::testing::PrintToString(eintraege);
        EXPECT_EQ(eintraege[0].regel, "formalePruefung") << fall.feld;
        // The closing "(" makes the field name match to its end. The indices are left out because
        // Erstellungsdatum lies less deep than the other fields.
        EXPECT_TRUE(eintraege[0].feld.starts_with(std::string("/Anmeldungssteuern/") + fall.feld + "(")) << fall.feld;
    }
}

TEST(PflichtfeldRegeln, MessagesNameTheFieldByItsLocation) {
    const auto eintraege = pruefe(svz({{"Kz38", ""}}));
    ASSERT_EQ(eintraege.size(), 1u);
    // The message names the field by its full path with the instance of each part in brackets,
    // such as Kz38[1].
    EXPECT_EQ(eintraege[0].text,
              "Bitte machen Sie Angaben im Feld "
              "'$/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuersondervorauszahlung[1]/Kz38[1]$' (gegebenenfalls "
              "0,-).");
    EXPECT_TRUE(eintraege[0].fehler);
}
