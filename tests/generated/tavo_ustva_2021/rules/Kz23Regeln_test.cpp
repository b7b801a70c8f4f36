/*
 * Checks the rules on Kz23 and its text Kz23_Begruendung: both together give a hint, one alone
 * gives an error. The first test compares complete entries for several payloads and modes, the
 * second only the fields of the hints when a payload has two cases. Expected entries are compared
 * as ordered lists, so an additional report fails as well.
 */
#include <gtest/gtest.h>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;

TEST(Kz23Regeln, MarkAndTextGoTogetherAndTogetherGiveAHint) {
    // The mode is part of the row because the same payload gives different results depending on
    // which rule kinds are asked for.
    struct Fall {
        Werte werte;
        std::int32_t regelart;
        std::vector<Eintrag> erwartet;
    };
    // Entries name a field with an index group in parentheses, while the message texts below give
    // the path with an index after each element; the two forms are not interchangeable.
    const std::string kz23 = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz23(-2,1,1,1,1)";
    const std::string hinweis =
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu machen, "
        "wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
        "werden sollen.";
    const std::string fehler =
        "Es wurde im Feld $/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz23[1]$ angegeben, "
        "dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld "
        "$/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz23_Begruendung[1]$ wurden jedoch "
        "keine Angaben gemacht oder umgekehrt.";
    const std::string pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";
    // The first two rows share a payload: mode HINWEIS yields the hint, mode FEHLER nothing. When
    // one half is missing the error is reported on Kz23, even if Kz23 is the absent half, and the
    // hint does not appear beside it although both kinds are requested. The leading bool of an
    // entry is true for an error and false for a hint.
    const Fall faelle[] = {
        {ustva({{"Kz23", "1"}, {"Kz23_Begruendung", "Siehe Anlage"}}),
         ValidierungsModus::HINWEIS,
         {{false, pfad + "UStVA_Kz23_Hinweis", "110085049", kz23, hinweis}}},
        {ustva({{"Kz23", "1"}, {"Kz23_Begruendung", "Siehe Anlage"}}), ValidierungsModus::FEHLER, {}},
        {ustva({{"Kz23", "1"}}),
         ValidierungsModus::ALLE,
         {{true, pfad + "UStVA_Kz23_Begr_Gemeinsam", "11085137", kz23, fehler}}},
        {ustva({{"Kz23_Begruendung", "Siehe Anlage"}}),
         ValidierungsModus::ALLE,
         {{true, pfad + "UStVA_Kz23_Begr_Gemeinsam", "11085137", kz23, fehler}}},
        {voranmeldung(), ValidierungsModus::ALLE, {}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(pruefe(fall.werte, fall.regelart), fall.erwartet);
}

TEST(Kz23Regeln, HintsOfTheCasesComeInTheirOrder) {
    // The inner call fills Kz23 and its text in the first case; the outer one adds a second case
    // with its own pair, so the hint is due twice.
    const Werte werte = mit(mit(dauerfristverlaengerung(), in(kDf, {{"Kz23", "1"}, {"Kz23_Begruendung", "a"}})),
                            in(kSvz, {{"Jahr", "2021"}, {"Kz23", "1"}, {"Kz23_Begruendung", "b"}}));
    std::vector<std::string> felder;
    for (const Eintrag& e : pruefe(werte)) {
        // Two cases in one payload are an error in themselves, so the hints have to be picked out
        // by their identifier.
        if (e.id == "110085049") felder.push_back(e.feld);
    }
    EXPECT_EQ(felder, (std::vector<std::string>{
                          "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz23(-2,1,1,1,1)",
                          "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz23(-2,1,1,1,1)"}));
}
