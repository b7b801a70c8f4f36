/*
 * Tests the steps from text to check digit: strict reading of digits and numbers, the check digit
 * of a plain digit text, and two methods that weight each digit by its position. The weighted
 * methods take the digit lists that digitsOf produces.
 */
#include "vindelrules/verifiers/common/CheckDigit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/verifiers/FakeDefdaten.h"
#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Pruefverfahren.h"

namespace vindelrules_39_0 {
namespace {

using testfakes::fehlertextVon;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One foreign character empties the whole list, so "12a4" does not yield its leading 1 and 2, and
// the result looks the same as for an empty text.
TEST(Digits, DigitListIsEmptyForAnyNonDigit) {
    EXPECT_THAT(digitsOf("0909"), ElementsAre(0, 9, 0, 9));
    EXPECT_THAT(digitsOf("12a4"), IsEmpty());
    EXPECT_THAT(digitsOf(""), IsEmpty());
    EXPECT_THAT(digitsOf("١٢"), IsEmpty());  // Arabic-Indic digits are no digits here
}

TEST(Digits, NumbersAreReadStrictly) {
    EXPECT_EQ(readNumber("0042"), 42);
    EXPECT_EQ(readNumber("+7"), 7);
    EXPECT_EQ(readNumber("-7"), -7);
    EXPECT_EQ(readNumber("9223372036854775807"), INT64_MAX);
    // No partial result is given: blanks, trailing characters, a lone sign and the first value
    // above INT64_MAX are refused alike.
    for (const char* kein : {"", "+", " 1", "1 ", "1x", "9223372036854775808", "0x10"}) {
        EXPECT_EQ(readNumber(kein), std::nullopt) << kein;
    }
}

TEST(CheckDigit, Iso7064Mod11_10) {
    EXPECT_EQ(computeCheckDigit("86095742"), "3");
    EXPECT_TRUE(checkDigitMatches("860957423"));
    EXPECT_FALSE(checkDigitMatches("860957424"));
}

TEST(CheckDigit, MalformedTextsAreInvalidArguments) {
    const auto fehler = [](auto aufruf) { return fehlertextVon<std::invalid_argument>(aufruf); };
    EXPECT_EQ(fehler([] { computeCheckDigit("12a"); }), "Der uebergebene Wert '12a' ist fehlerhaft.");
    EXPECT_EQ(fehler([] { computeCheckDigit(""); }), "Der uebergebene Wert '' ist fehlerhaft.");
    // The message shows the text without its last character, since only that part goes into the
    // computation; for "7" nothing is left.
    EXPECT_EQ(fehler([] { checkDigitMatches("8609574x"); }), "Der uebergebene Wert '8609574' ist fehlerhaft.");
    EXPECT_EQ(fehler([] { checkDigitMatches("7"); }), "Der uebergebene Wert '' ist fehlerhaft.");
    // The empty text has no last character to compare.
    EXPECT_EQ(fehler([] { checkDigitMatches(""); }), "Der uebergebene Wert '' ist fehlerhaft.");
}

// The two methods shared by tax numbers and assessment file numbers, over the digits before the check digit.
TEST(Pruefverfahren, ElferAndZweierVerfahren) {
    // The products add up to 116, which leaves 6 modulo 11, and 11 - 6 = 5.
    EXPECT_EQ(elferPruefziffer(digitsOf("11121234567"), {0, 0, 4, 3, 2, 7, 6, 5, 4, 3, 2}), 5);
    // A check of 10 matches no digit.
    EXPECT_EQ(elferPruefziffer(digitsOf("911601234567"), {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}), 10);
    EXPECT_EQ(zweierPruefziffer(digitsOf("212908150815"), {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                                {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}),
              8);
    // Twelve digits need as many entries in both lists; lists of two and three are refused with an
    // exception.
    EXPECT_THROW(zweierPruefziffer(digitsOf("212908150815"), {1, 2}, {1, 2, 3}), std::runtime_error);
}

}  // namespace
}  // namespace vindelrules_39_0
