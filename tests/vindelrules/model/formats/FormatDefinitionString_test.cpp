/*
 * Exercises one format class in three forms, plain text, closed enumeration and open enumeration,
 * where the type of the record passed to the constructor selects the form. The tests pin down the
 * order of the checks by using values that break two rules at once and expecting the key of the
 * first. They also cover the conversion between stored values and display names, the ordering, the
 * categories attached to enumeration values and the properties that getWert publishes.
 */
#include "vindelrules/model/formats/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

namespace {

// One table row: a value and the error key it must give, empty when it passes. The value is a
// std::string so that rows can be put together at run time.
struct Fall {
    std::string wert;
    const char* key;
};

// The nullptr ends the list and must stay last. Sixteen values come before it, which is the count
// the test of the published properties expects.
constexpr const char* kMonate[] = {"01", "02", "03", "04", "05", "06", "07", "08",   "09",
                                   "10", "11", "12", "41", "42", "43", "44", nullptr};
// Names belong to the values by position, so "02" pairs with "Februar". Values from "04" on have
// no name.
constexpr const char* kMonatsnamen[] = {"Januar", "Februar", "Maerz", nullptr};
// In the message, $Feld.Wert$ becomes the bare value, such as 13, while $Feld$ becomes the field
// path, which keeps a dollar sign on either side.
const FormatDatenEnumeration kZeitraum{.fehlertext = "Der Zeitraum '$Feld.Wert$' im Feld '$Feld$' ist ungültig.",
                                       .werte = kMonate,
                                       .oberflaechenwerte = kMonatsnamen};

// With this entry set, the enumeration checks and converts by display name. A Darstellung without
// it leaves "02" as "02".
Darstellung mitEnumerationen() {
    DarstellungsInformation info;
    info.set("KonvertiereEnumerationen", "j");
    return Darstellung('.', info, 2021);
}

}  // namespace

TEST(FormatDefinitionString, PatternComesFirstAndUsesTheRecordText) {
    // "12a3" breaks both rules, with a letter and with 4 characters against a maximum of 3. The
    // key of the pattern error shows which test runs first.
    const FormatDefinitionString format(FormatDatenString{
        .maxLaengeGeprueft = 3, .muster = "\\d+", .fehlertext = "Das Feld '$Feld$' darf nur Ziffern enthalten."});
    const Befund befund = pruefe(format, "12a3");
    EXPECT_EQ(befund.ergebnis, 1);
    EXPECT_EQ(befund.key, "stringFalschesMuster");
    EXPECT_EQ(befund.text, "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' darf nur Ziffern enthalten.");
    // A value that passes the pattern still goes through the length test.
    EXPECT_EQ(keyOf(format, "1234"), "stringZuLang");
    EXPECT_EQ(keyOf(format, "123"), "");
}

TEST(FormatDefinitionString, LengthCountsCharactersAndLineBreaksComeFirst) {
    const FormatDefinitionString format(FormatDatenString{.minLaengeGeprueft = 2, .maxLaengeGeprueft = 45});
    std::string umlaute;
    // Three characters taken fifteen times give exactly the maximum of 45. A length test that
    // counted bytes would refuse this value.
    for (int i = 0; i < 15; ++i) umlaute += "äöü";
    const Fall faelle[] = {
        {umlaute, ""},  // 45 characters in 90 bytes
        {umlaute + "a", "stringZuLang"},
        {"a", "stringZuKurz"},
        {"a\nb", "stringMitNewline"},
        {"a\r", "stringMitNewline"},
        {umlaute + "\n", "stringMitNewline"},
    };
    // The last row has 46 characters and a line break, so its key proves that the line break is
    // tested before the length. A lone carriage return counts as a line break too.
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;
    EXPECT_EQ(pruefe(format, "a").text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' muss mindestens 2 Zeichen enthalten.");

    const FormatDefinitionString mitUmbruch(FormatDatenString{.zeilenumbruch = true});
    EXPECT_EQ(keyOf(mitUmbruch, "a\r\nb"), "");
}

// A pattern that backtracks without end gives up at the match limit: the value is refused, and quickly.
TEST(FormatDefinitionString, BacktrackingPatternGivesUpAsWrongPattern) {
    // Forty letters can be split between the inner and the outer repeat in 2^39 ways, and the
    // final "!" makes each of them fail. Without it, the first attempt matches.
    const FormatDefinitionString format(FormatDatenString{.muster = "(a+)+", .fehlertext = "falsch"});
    EXPECT_EQ(keyOf(format, std::string(40, 'a') + "!"), "stringFalschesMuster");
    EXPECT_EQ(keyOf(format, std::string(40, 'a')), "");

    // The pattern of an identification field: five digits, then five parts, each after an asterisk. A long
    // run of asterisks makes it backtrack without end, and the match limit refuses the value.
    const FormatDefinitionString kennung(
        FormatDatenString{.maxLaengeGeprueft = 95,
                          .muster = "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})",
                          .fehlertext = "falsch"});
    // No match is possible: the longest value the pattern allows has 5 + 5 * 86 = 435 characters,
    // and this one has 505. It also exceeds the maximum length of 95, but the pattern is tested
    // first.
    EXPECT_EQ(keyOf(kennung, "12345" + std::string(500, '*')), "stringFalschesMuster");
    EXPECT_EQ(keyOf(kennung, "12345*Muster GmbH*Steuerberatung und Buchhaltung*Hauptstrasse 1*10115 Berlin*030123"),
              "");
    // The first alternative accepts the five digits alone, while "1234*5" has only four digits
    // before its asterisk and fits neither.
    EXPECT_EQ(keyOf(kennung, "12345"), "");
    EXPECT_EQ(keyOf(kennung, "1234*5"), "stringFalschesMuster");
}

TEST(FormatDefinitionString, ClosedEnumeration) {
    const FormatDefinitionString format(kZeitraum);
    const Fall faelle[] = {{"01", ""}, {"44", ""}, {"13", "stringFalschesMuster"}, {"Januar", "stringFalschesMuster"}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;
    EXPECT_EQ(pruefe(format, "13").text,
              "Der Zeitraum '13' im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' ist ungültig.");

    const Darstellung anzeige = mitEnumerationen();
    // The accepted side is swapped, not widened: the display name passes and the stored value that
    // passed above is now refused.
    EXPECT_EQ(keyOf(format, "Januar", {.darstellung = &anzeige}), "");
    EXPECT_EQ(keyOf(format, "01", {.darstellung = &anzeige}), "stringFalschesMuster");
    EXPECT_EQ(format.konvertiere("Maerz", anzeige, false, nullptr), "03");
    EXPECT_EQ(format.konvertiere("02", anzeige, true, nullptr), "Februar");
    // "12" has no display name, so it is shown as stored.
    EXPECT_EQ(format.konvertiere("12", anzeige, true, nullptr), "12");
    EXPECT_EQ(format.konvertiere("02", Darstellung('.'), true, nullptr), "02");

    // A record without a fehlertext falls back to a general message, which does not quote the
    // value.
    const FormatDefinitionString ohneText(FormatDatenEnumeration{.werte = kMonate});
    EXPECT_EQ(pruefe(ohneText, "13").text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' enthält einen ungültigen Wert.");
}

TEST(FormatDefinitionString, OpenEnumerationAcceptsAnyTextUpToItsLength) {
    constexpr const char* kVorschlaege[] = {"Bank", "Kasse", nullptr};
    const FormatDefinitionString format(
        FormatDatenNichtAbgeschlosseneEnumeration{.maxLaenge = 5, .werte = kVorschlaege});
    // "Depot" is not in the list but has exactly the 5 characters allowed. The listed values are
    // only suggestions, and length is what refuses "Sparbuch".
    EXPECT_EQ(keyOf(format, "Depot"), "");
    EXPECT_EQ(keyOf(format, "Sparbuch"), "stringZuLang");
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(format.getWert(KEY_EnumerationWerte)),
              (std::vector<std::string>{"Bank", "Kasse"}));
}

TEST(FormatDefinitionString, Order) {
    const FormatDefinitionString text(FormatDatenString{});
    EXPECT_EQ(text.vergleiche("Kz09", "KZ09"), 0);
    EXPECT_EQ(text.vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(text.vergleiche("ab", "a"), 1);
    // Only ASCII letters fold; an umlaut keeps its case.
    EXPECT_NE(text.vergleiche("ä", "Ä"), 0);

    const FormatDefinitionString zeitraum(kZeitraum);
    // Enumeration values are ordered by their place in the list. An unlisted value such as "99"
    // comes after the last listed one, and two unlisted values are equal even when their texts
    // differ.
    EXPECT_EQ(zeitraum.vergleiche("12", "41"), -1);
    EXPECT_EQ(zeitraum.vergleiche("44", "01"), 1);
    EXPECT_EQ(zeitraum.vergleiche("99", "44"), 1);
    EXPECT_EQ(zeitraum.vergleiche("98", "99"), 0);
}

TEST(FormatDefinitionString, CategoriesByValue) {
    constexpr const char* kWerte[] = {"A", "B", nullptr};
    constexpr const char* kNamen[] = {"farbe", "form", nullptr};
    // The categories lie row by row, one row for each value and one column for each name. "B" has
    // index 1 and "form" has index 1, so the entry is at 1 * 2 + 1 = 3, which is "eckig".
    constexpr const char* kKategorien[] = {"rot", "rund", "blau", "eckig", nullptr};
    const FormatDefinitionString format(
        FormatDatenEnumeration{.werte = kWerte, .kategorieNamen = kNamen, .kategorieWerte = kKategorien});
    EXPECT_TRUE(format.hatEnumerationZuordnung("B"));
    EXPECT_EQ(format.getEnumerationZuordnung("B").at("form"), "eckig");
    EXPECT_FALSE(format.hatEnumerationZuordnung("C"));
    // An unlisted value gives an empty map instead of an exception, so at() must not be used on
    // the result without asking hatEnumerationZuordnung first.
    EXPECT_TRUE(format.getEnumerationZuordnung("C").empty());

    // Two values with two names need 4 entries. With 3 the constructor itself throws.
    constexpr const char* kZuWenige[] = {"rot", "rund", "blau", nullptr};
    EXPECT_THROW(FormatDefinitionString(
                     FormatDatenEnumeration{.werte = kWerte, .kategorieNamen = kNamen, .kategorieWerte = kZuWenige}),
                 std::runtime_error);
}

TEST(FormatDefinitionString, PublishedPropertiesByKind) {
    const FormatDefinitionString text(FormatDatenString{.maxLaengeGeprueft = 45, .noValueValidation = true});
    EXPECT_EQ(boost::any_cast<std::string>(text.getWert(KEY_Feldtyp)), "String");
    // A minimum of 1 is published although the record sets none.
    EXPECT_EQ(boost::any_cast<std::int32_t>(text.getWert(KEY_MinLaenge)), 1);
    EXPECT_EQ(boost::any_cast<std::int32_t>(text.getWert(KEY_MaxLaenge)), 45);
    EXPECT_TRUE(text.getWert(KEY_Muster).empty());
    EXPECT_TRUE(text.getWert(KEY_EnumerationWerte).empty());
    EXPECT_TRUE(text.getStringSchalter());

    const FormatDefinitionString zeitraum(kZeitraum);
    EXPECT_EQ(boost::any_cast<std::string>(zeitraum.getWert(KEY_Feldtyp)), "Enumeration");
    // The record of a closed enumeration sets no length, and -1 is published for it rather than an
    // empty result.
    EXPECT_EQ(boost::any_cast<std::int32_t>(zeitraum.getWert(KEY_MaxLaenge)), -1);
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(zeitraum.getWert(KEY_EnumerationWerte)).size(), 16u);
    EXPECT_FALSE(boost::any_cast<bool>(zeitraum.getWert(KEY_NoValueValidation)));
    EXPECT_TRUE(zeitraum.getWert(KEY_Zeilenumbruch).empty());

    // An enumeration whose record has no list is an empty one, not a fault.
    const FormatDefinitionString leer(FormatDatenEnumeration{});
    EXPECT_TRUE(boost::any_cast<std::vector<std::string>>(leer.getWert(KEY_EnumerationWerte)).empty());
}
