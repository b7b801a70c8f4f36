/*
 * Feeds zero amounts into the advance return and compares the ids of the hints that come back. The
 * test cases change the valid return from the support header through ustva, so each outcome
 * follows from the listed amounts alone. A zero earns a hint only if it was actually given, if its
 * tax is also zero where it has one, and if the return is not marked as a correction by Kz10.
 */
#include <gtest/gtest.h>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;
using Ids = std::vector<std::string>;

namespace {

// Runs in hint mode, so errors raised by the same payload stay out of the list. The ids keep the
// order of reporting, and an id reported twice would appear twice.
Ids hinweise(const Werte& aenderungen) {
    Ids ids;
    for (const Eintrag& e : pruefe(ustva(aenderungen), ValidierungsModus::HINWEIS)) ids.push_back(e.id);
    return ids;
}

/// Every watched amount and every second amount of a pair, as 0.
const Werte& alleNull() {
    // Bases are written as "0" and taxes as "0.00". These entries replace amounts of the valid
    // return, so its Kz86 of 48000 becomes 0 here, while Kz81 and Kz83 keep their values.
    static const Werte werte{
        {"Kz21", "0"},    {"Kz35", "0"},    {"Kz36", "0.00"}, {"Kz37", "0.00"}, {"Kz39", "0.00"}, {"Kz41", "0"},
        {"Kz42", "0"},    {"Kz43", "0"},    {"Kz44", "0"},    {"Kz45", "0"},    {"Kz46", "0"},    {"Kz47", "0.00"},
        {"Kz48", "0"},    {"Kz49", "0"},    {"Kz50", "0"},    {"Kz59", "0.00"}, {"Kz60", "0"},    {"Kz61", "0.00"},
        {"Kz62", "0.00"}, {"Kz63", "0.00"}, {"Kz64", "0.00"}, {"Kz65", "0.00"}, {"Kz67", "0.00"}, {"Kz69", "0.00"},
        {"Kz73", "0"},    {"Kz74", "0.00"}, {"Kz76", "0"},    {"Kz77", "0"},    {"Kz80", "0.00"}, {"Kz84", "0"},
        {"Kz85", "0.00"}, {"Kz86", "0"},    {"Kz89", "0"},    {"Kz91", "0"},    {"Kz93", "0"},    {"Kz94", "0"},
        {"Kz95", "0"},    {"Kz96", "0.00"}, {"Kz98", "0.00"},
    };
    return werte;
}

}  // namespace

// 39 zeros give 32 hints, because a tax base and its tax share one. The comparison covers the
// order too, so moving a rule within the run breaks this test.
TEST(NullwertRegeln, EveryZeroOfAnUncorrectedReturnGivesItsHintInRunOrder) {
    EXPECT_EQ(
        hinweise(alleNull()),
        (Ids{"110085186", "110085187", "110085188", "110085189", "110085190", "110085191", "110085192", "110085193",
             "110085194", "110085195", "110085196", "110085197", "110085198", "110085199", "110085200", "110085201",
             "110085202", "110085203", "110085204", "110085205", "110085206", "110085207", "110085208", "110085209",
             "110085210", "110085211", "110085212", "110085213", "110085214", "110085215", "110085216", "110085217"}));
}

TEST(NullwertRegeln, ACorrectedReturnGetsNone) {
    // Works on a copy, since alleNull hands out one shared constant list.
    Werte werte = alleNull();
    werte.push_back({"Kz10", "1"});
    EXPECT_EQ(hinweise(werte), Ids{});
}

// The other amounts of the valid return stay as they are, so an expected empty list also shows
// that amounts left out count as absent, not as zero.
TEST(NullwertRegeln, OnlyGivenZerosCount) {
    EXPECT_EQ(hinweise({{"Kz21", "0"}}), Ids{"110085202"});
    EXPECT_EQ(hinweise({{"Kz21", "1"}}), Ids{});
    EXPECT_EQ(hinweise({{"Kz39", "0.00"}}), Ids{"110085215"});
    // One cent below zero is already a real amount.
    EXPECT_EQ(hinweise({{"Kz59", "-0.01"}}), Ids{});
    // A tax base with its tax: both must be zero.
    EXPECT_EQ(hinweise({{"Kz35", "0"}, {"Kz36", "0.00"}}), Ids{"110085192"});
    EXPECT_EQ(hinweise({{"Kz35", "0"}, {"Kz36", "12.34"}}), Ids{});
    // The reverse case: a zero tax on a base of 100 earns no hint either.
    EXPECT_EQ(hinweise({{"Kz35", "100"}, {"Kz36", "0.00"}}), Ids{});
    // Alone, the pair rule reports the missing tax instead.
    EXPECT_EQ(hinweise({{"Kz35", "0"}}), Ids{});
    // Checks in the default mode ALLE, because the pair rule does not show up in the hint mode
    // used above.
    EXPECT_EQ(regeln(pruefe(ustva({{"Kz35", "0"}}))), std::vector<std::string>{"UStVA_Kz35_36_Gemeinsam"});
}

TEST(NullwertRegeln, TheHintStandsOnTheTaxBase) {
    const auto eintraege = pruefe(ustva({{"Kz94", "0"}, {"Kz96", "0.00"}}));
    // Stops here on a wrong count, as the lines below read entry 0.
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_FALSE(eintraege[0].fehler);
    // Of the pair Kz94 and Kz96 the base carries the report. The four 1s are the indices, one for
    // each part of the path.
    EXPECT_EQ(eintraege[0].feld, "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz94(-2,1,1,1,1)");
    EXPECT_EQ(eintraege[0].text,
              "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe neuer "
              "Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
              "allgemeinen Steuersatz wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
              "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu "
              "kann, wenn die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.");
}
