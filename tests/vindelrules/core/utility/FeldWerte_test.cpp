/*
 * Checks the helpers for field values: cutting trailing zeros, summing in the notation of a field,
 * and testing index counts and values before they are used. Field definitions come from the test
 * data type, which also sets the decimal separator for the sums. The error texts are compared word
 * for word, so a change of wording shows up here.
 */
#include "vindelrules/core/utility/FeldWerte.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {
namespace {

using testing::baueTestDatenart;

// mindestens is the number of decimal places that stay even when they are zeros.
struct TrimCase {
    const char* text;
    std::int32_t mindestens;
    const char* erwartet;
};

TEST(FeldWerte, TrimTrailingZerosKeepsTheMinimumOfPlaces) {
    // When no place is left, the separator goes too: "12,0000" becomes "12". Comma and point are
    // both understood, and "1200" has no separator, so its zeros belong to the number and stay.
    const TrimCase kCases[] = {{"12,3400", 0, "12,34"},
                               {"12,0000", 0, "12"},
                               {"12,0000", 2, "12,00"},
                               {"12.500", 1, "12.5"},
                               {"1200", 0, "1200"}};
    for (const auto& [text, mindestens, erwartet] : kCases) {
        EXPECT_EQ(trimTrailingZeros(text, mindestens), erwartet) << text << " " << mindestens;
    }
}

// trenner is set in the metadata; the inputs in werte and the expected sum are written with the
// same separator.
struct SummenCase {
    char trenner;
    const char* feld;
    std::vector<std::string> werte;
    const char* erwartet;
};

TEST(FeldWerte, SumIsWrittenInTheFieldsNotation) {
    // UebGeld shows two places even for an empty sum, Betrag shows none. Empty texts and "null"
    // add nothing. The sum keeps the places it needs: 0,125 + 0,0001 gives 0,1251 in UebGanz.
    const SummenCase kCases[] = {
        {',', "UebGeld", {"1,5", "2,25"}, "3,75"},
        {',', "UebGeld", {}, "0,00"},
        {',', "UebGeld", {"", "null"}, "0,00"},
        {'.', "UebGeld", {"1.5", "-0.25"}, "1.25"},
        {',', "Betrag", {"1", "2"}, "3"},
        {',', "Betrag", {}, "0"},
        {',', "UebGanz", {"0,125", "0,0001"}, "0,1251"},
    };
    for (const auto& [trenner, name, werte, erwartet] : kCases) {
        // Built anew for each case because the separator is given when the whole data type is
        // built.
        const auto meta = baueTestDatenart({.mitUebernahmeFeldern = true, .dezimaltrenner = trenner});
        EXPECT_EQ(summiereWerte(*metaFeld(*meta, name), werte), erwartet) << name << " " << erwartet;
    }
}

TEST(FeldWerte, IndexCountDependsOnWhetherNamesAreUnique) {
    // Three path parts with three indices pass when the flag is false; with true the same
    // identifier is refused, as 2 indices are expected.
    const RtInternalIdentifier dreiStufen("/A/B/C", {1, 1, 1}, NUMBER_NONE);
    EXPECT_NO_THROW(checkIndexCount(dreiStufen, false));
    try {
        checkIndexCount(dreiStufen, true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der Indizes fuer Feld /A/B/C muss 2 sein.");
    }
}

TEST(FeldWerte, CheckFieldValuesStopsAtTheFirstBadEntry) {
    const auto meta = baueTestDatenart();
    // Turns success and failure into one comparable text. Exceptions of other types are not caught
    // and fail the test.
    const auto meldung = [&](const InterneWerte& werte) {
        try {
            checkFieldValues(werte, *meta);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("kein Fehler");
    };
    EXPECT_EQ(meldung({{RtInternalIdentifier("/Anm/Betrag", {1, 1}, NUMBER_NONE), "-12"}}), "kein Fehler");
    EXPECT_EQ(meldung({{RtInternalIdentifier("/Anm/Betrag", {1, 1}, NUMBER_NONE), " \t "}}),
              "Fuer das Feld /Anm/Betrag wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus "
              "Leerzeichen bestehende Werte sind nicht erlaubt.");
    EXPECT_EQ(meldung({{RtInternalIdentifier("/Anm/Fehlt", {1, 1}, NUMBER_NONE), "1"}}), "Feld /Anm/Fehlt unbekannt.");
    // The path /Anm/Betrag has two parts and needs two indices; one is refused even though the
    // value itself is a valid number.
    EXPECT_EQ(meldung({{RtInternalIdentifier("/Anm/Betrag", {1}, NUMBER_NONE), "1"}}),
              "Anzahl der Indizes fuer Feld /Anm/Betrag muss 2 sein.");
    EXPECT_EQ(meldung({{RtInternalIdentifier("/Anm/Betrag", {1, 1}, NUMBER_NONE), "abc"}}),
              "Der Wert 'abc' ist fuer das Feld '/Anm/Betrag' nicht gueltig.");
}

}  // namespace
}  // namespace vindelrules_39_0
