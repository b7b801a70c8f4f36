/*
 * Checks the two yes/no formats: the texts they accept, the keys and messages of their errors, the
 * published lengths and the ordering. Each test builds a format from a record and runs values
 * through pruefe or keyOf. A Darstellung from mitTexten replaces stored texts by display texts,
 * both in the check and in konvertiere, where true converts from stored to displayed and false
 * converts back.
 */
#include "vindelrules/model/formats/FormatDefinitionJa.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

namespace {

// A null argument leaves its entry unset, so a test can give a display text to only one of the two
// values.
Darstellung mitTexten(const char* wahr, const char* falsch) {
    DarstellungsInformation info;
    if (wahr != nullptr) info.set("WertWahr", wahr);
    if (falsch != nullptr) info.set("WertFalsch", falsch);
    return Darstellung('.', info, 2021);
}

}  // namespace

TEST(FormatDefinitionJa, AcceptsOnlyTheTrueText) {
    const FormatDefinitionJa format(FormatDatenJa{.wahr = "1"});
    EXPECT_EQ(keyOf(format, "1"), "");
    const Befund befund = pruefe(format, "X");
    EXPECT_EQ(befund.key, "feldJaFalsch");
    EXPECT_EQ(befund.text,
              "'$/[]/Anmeldungssteuern[1]/Kz83[1]$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen "
              "werden.");

    // Once a display text is set, the stored "1" is refused and the message names 'ja' as the
    // allowed entry.
    const Darstellung ja = mitTexten("ja", nullptr);
    EXPECT_EQ(keyOf(format, "ja", {.darstellung = &ja}), "");
    EXPECT_EQ(pruefe(format, "1", {.darstellung = &ja}).text,
              "'$/[]/Anmeldungssteuern[1]/Kz83[1]$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) eingetragen "
              "werden.");
    EXPECT_EQ(format.konvertiere("ja", ja, false, nullptr), "1");
    EXPECT_EQ(format.konvertiere("1", ja, true, nullptr), "ja");
    EXPECT_EQ(format.konvertiere("1", Darstellung('.'), true, nullptr), "1");

    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MaxLaenge)), 1);
    // The result is 0 although the check refuses "X", so the comparison does not validate its
    // arguments.
    EXPECT_EQ(format.vergleiche("1", "X"), 0);
}

TEST(FormatDefinitionJaNein, AcceptsTrueOrFalseAndOrdersTrueFirst) {
    const FormatDefinitionJaNein format(FormatDatenJaNein{.wahr = "1", .falsch = "2"});
    EXPECT_EQ(keyOf(format, "1"), "");
    EXPECT_EQ(keyOf(format, "2"), "");
    const Befund befund = pruefe(format, "3", {.lomp = true});
    EXPECT_EQ(befund.key, "feldJaNeinFalsch");
    EXPECT_EQ(befund.text,
              "Der im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' enthaltene Wert darf nur '1' (für Ja) oder '2' (für "
              "Nein) sein.");

    // Only "1" has a display text here, so "J" takes its place while "2" stays valid as stored.
    const Darstellung nurWahr = mitTexten("J", nullptr);
    EXPECT_EQ(keyOf(format, "J", {.darstellung = &nurWahr}), "");
    EXPECT_EQ(keyOf(format, "2", {.darstellung = &nurWahr}), "");
    EXPECT_EQ(keyOf(format, "1", {.darstellung = &nurWahr}), "feldJaNeinFalsch");
    EXPECT_EQ(format.konvertiere("1", nurWahr, true, nullptr), "J");
    EXPECT_EQ(format.konvertiere("2", nurWahr, true, nullptr), "2");
    const Darstellung beide = mitTexten("J", "N");
    EXPECT_EQ(format.konvertiere("N", beide, false, nullptr), "2");
    // A value that matches neither display text comes back unchanged.
    EXPECT_EQ(format.konvertiere("X", beide, false, nullptr), "X");

    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MinLaenge)), 1);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MaxLaenge)), 1);
    // The longer of the two texts decides: "ja" has 2 characters and "n" has 1, so 2 is published.
    EXPECT_EQ(boost::any_cast<std::int32_t>(
                  FormatDefinitionJaNein(FormatDatenJaNein{.wahr = "ja", .falsch = "n"}).getWert(KEY_MaxLaenge)),
              2);

    EXPECT_EQ(format.vergleiche("1", "2"), -1);
    EXPECT_EQ(format.vergleiche("2", "1"), 1);
    EXPECT_EQ(format.vergleiche("2", "2"), 0);
}
