/*
 * Checks the rules that demand two amounts together, a tax base and its tax. A helper validates a
 * return with the given changes and reduces the errors to the fields they are reported on, so the
 * tests can compare short lists, order included. The last test looks at the full message instead.
 */
#include <gtest/gtest.h>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;
using Felder = std::vector<std::string>;

namespace {

/// The fields of the pair errors, in the order of reporting.
Felder paarfehler(const Werte& aenderungen) {
    Felder felder;
    // Asks for errors only, so hints stay out. The rule name's ending selects the pair rules, and
    // the text after the last slash keeps the field with its index group, such as
    // "Kz35(-2,1,1,1,1)".
    for (const Eintrag& e : pruefe(ustva(aenderungen), ValidierungsModus::FEHLER)) {
        if (e.regel.ends_with("_Gemeinsam")) felder.push_back(e.feld.substr(e.feld.rfind('/') + 1));
    }
    return felder;
}

}  // namespace

TEST(BetragspaarRegeln, HalfAPairIsAnErrorOnTheTaxBase) {
    EXPECT_EQ(paarfehler({{"Kz35", "100"}}), Felder{"Kz35(-2,1,1,1,1)"});
    EXPECT_EQ(paarfehler({{"Kz36", "19.00"}}), Felder{"Kz35(-2,1,1,1,1)"});
    // Only the tax is given here, yet the error sits on the base Kz76, the field that is missing.
    EXPECT_EQ(paarfehler({{"Kz80", "5.35"}}), Felder{"Kz76(-2,1,1,1,1)"});
    // Zeros on both sides raise no pair error, nor does a negative base with a positive tax.
    EXPECT_EQ(paarfehler({{"Kz35", "0"}, {"Kz36", "0.00"}}), Felder{});
    EXPECT_EQ(paarfehler({{"Kz35", "-100"}, {"Kz36", "19.00"}}), Felder{});
    // A corrected return is treated alike.
    EXPECT_EQ(paarfehler({{"Kz10", "1"}, {"Kz46", "100"}}), Felder{"Kz46(-2,1,1,1,1)"});
}

TEST(BetragspaarRegeln, SevenHalfPairsInRunOrder) {
    // The order follows the rules, not the input: Kz96 is given before Kz95, but its error,
    // reported on Kz94, comes last.
    EXPECT_EQ(paarfehler({{"Kz35", "1"},
                          {"Kz47", "1.00"},
                          {"Kz73", "1"},
                          {"Kz80", "1.00"},
                          {"Kz84", "1"},
                          {"Kz96", "1.00"},
                          {"Kz95", "1"}}),
              (Felder{"Kz35(-2,1,1,1,1)", "Kz46(-2,1,1,1,1)", "Kz73(-2,1,1,1,1)", "Kz76(-2,1,1,1,1)",
                      "Kz84(-2,1,1,1,1)", "Kz95(-2,1,1,1,1)", "Kz94(-2,1,1,1,1)"}));
}

TEST(BetragspaarRegeln, TheMessageNamesBothFields) {
    const auto eintraege = pruefe(ustva({{"Kz84", "100"}}));
    // Guards the index access below and shows that half a pair raises nothing else.
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].text,
              "Die Felder '$/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz84[1]$' und "
              "'$/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz85[1]$' sind gemeinsam "
              "einzugeben.");
}
