/*
 * Checks how operator codes compare numbers, dates and strings. Numbers run through a table of
 * codes and operands and give a TriState, so a comparison can also hold with uncertainty; dates
 * and strings give a plain bool. In each case an unusable operand (an invalid number, an unset
 * date, an empty string) makes the result false before the code is judged. With usable operands, a
 * rejected code ends in a runtime error whose text is compared.
 */
#include "vindelrules/core/values/Vergleiche.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <functional>
#include <stdexcept>

#include "vindelrules/core/values/TriState.h"

using namespace vindelrules_39_0;

namespace {

// The two flags mark a number whose true value may lie above or below the one given. 5 > 3 holds
// for certain, but with a right side that may be larger than 3 it holds only with uncertainty.
QORRationalNumber zahl(std::int32_t wert, bool larger = false, bool smaller = false) {
    return QORRationalNumber(wert, false, larger, smaller);
}

QORRationalNumber gross(std::int64_t wert) {
    return QORRationalNumber(RationalNumber(wert), false, false, false);
}

// Turns a thrown message into a value to compare. A call that throws nothing yields the fixed
// text, which then shows up as a mismatch; an exception outside runtime_error is not caught and
// fails the test.
std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

const Vergleichsoperator kGroesser(Vergleichsoperator::kGroesser);
const Vergleichsoperator kUngleich(Vergleichsoperator::kUngleich);
const Vergleichsoperator kGleich(Vergleichsoperator::kGleich);

}  // namespace

TEST(CompareNumbers, ByCodeWithUncertainty) {
    struct NumberCase {
        std::int32_t code;
        QORRationalNumber a;
        QORRationalNumber b;
        std::int32_t result;
    };
    const QORRationalNumber fehlt = QORRationalNumber::fehlend();
    // Codes 8 to 11 ask whether the operands differ by more than a tolerance, and reaching the
    // limit is not enough: under code 8, 100 and 89 differ by 11 and pass, 100 and 90 differ by 10
    // and do not. A missing number compares as an uncertain 0, so it may equal 0 but is not
    // greater. The 64-bit rows need exact arithmetic, because 9e18 minus -9e18 is 1.8e19, above
    // the int64 limit of about 9.2e18.
    const NumberCase kCases[] = {
        {3, fehlt, zahl(0), TriState::kWahrUnsicher},
        {0, fehlt, zahl(0), TriState::kFalsch},
        {0, fehlt + zahl(5), zahl(3), TriState::kWahrUnsicher},
        {0, zahl(5), zahl(3), TriState::kWahr},
        {0, zahl(5), zahl(3, true, false), TriState::kWahrUnsicher},
        {0, zahl(5, true, false), zahl(3), TriState::kWahr},
        {4, zahl(3), zahl(3), TriState::kWahr},
        {4, zahl(3, false, true), zahl(3), TriState::kWahrUnsicher},
        {2, zahl(2), zahl(3), TriState::kWahr},
        {2, zahl(2, true, false), zahl(3), TriState::kWahrUnsicher},
        {2, zahl(2, false, true), zahl(3), TriState::kWahr},
        {5, zahl(3), zahl(3, false, true), TriState::kWahrUnsicher},
        {5, zahl(4), zahl(3), TriState::kFalsch},
        {3, zahl(3), zahl(3), TriState::kWahr},
        {3, zahl(3), zahl(4), TriState::kFalsch},
        {1, zahl(3), zahl(3), TriState::kFalsch},
        {1, zahl(2), zahl(3), TriState::kWahr},
        {1, zahl(2, true, false), zahl(3), TriState::kWahrUnsicher},
        {1, zahl(4, true, false), zahl(3), TriState::kWahr},
        {1, zahl(4), zahl(3, true, false), TriState::kWahrUnsicher},
        {8, zahl(100), zahl(89), TriState::kWahr},
        {8, zahl(100), zahl(90), TriState::kFalsch},
        {8, zahl(89, true, false), zahl(100), TriState::kWahrUnsicher},
        {9, zahl(100), zahl(94), TriState::kWahr},
        {9, zahl(100), zahl(95), TriState::kFalsch},
        {10, zahl(0), zahl(3), TriState::kWahr},
        {10, zahl(0), zahl(2), TriState::kFalsch},
        {11, zahl(-1), zahl(1), TriState::kWahr},
        {11, zahl(0), zahl(1), TriState::kFalsch},
        // Differences beyond 64 bits are compared exactly, as the orders are.
        {0, gross(9000000000000000000), gross(-9000000000000000000), TriState::kWahr},
        {8, gross(9000000000000000000), gross(-9000000000000000000), TriState::kWahr},
        {11, gross(-9000000000000000000), gross(9000000000000000000), TriState::kWahr},
        {8, gross(9000000000000000000), gross(8999999999999999990), TriState::kFalsch},
    };
    for (const auto& [code, a, b, result] : kCases) {
        EXPECT_EQ(compareNumbers(Vergleichsoperator(code), a, b), result)
            << code << ": " << a.getRationalNumber().toBruchString() << " " << b.getRationalNumber().toBruchString();
    }
}

TEST(CompareNumbers, InvalidOperandsAreFalseEvenForUnknownCodes) {
    const QORRationalNumber vonUngueltig = QORRationalNumber::vonUngueltigerEingabe();
    const QORRationalNumber ungueltig = QORRationalNumber::ungueltig();
    // Code 6 throws for two valid numbers below, yet gives false here, so operand validity is
    // decided before the code is looked at.
    for (const std::int32_t code : {0, 1, 3, 8, 6, 42}) {
        EXPECT_EQ(compareNumbers(Vergleichsoperator(code), vonUngueltig, zahl(1)), TriState::kFalsch) << code;
        EXPECT_EQ(compareNumbers(Vergleichsoperator(code), zahl(1), ungueltig), TriState::kFalsch) << code;
    }
    EXPECT_EQ(fehlerText([] { compareNumbers(Vergleichsoperator(6), zahl(1), zahl(2)); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>");
}

TEST(CompareDates, ByCode) {
    using boost::posix_time::ptime;
    const ptime frueh(boost::gregorian::date(2021, 1, 1));
    // One microsecond is the whole difference, so a comparison by day or by second would take the
    // two as equal.
    const ptime spaet = frueh + boost::posix_time::microseconds(1);
    struct DateCase {
        std::int32_t code;
        bool frueherSpaeter;
        bool gleich;
    };
    const DateCase kCases[] = {{0, false, false}, {1, true, false}, {2, true, false},
                               {3, false, true},  {4, false, true}, {5, true, true}};
    for (const auto& [code, frueherSpaeter, gleich] : kCases) {
        EXPECT_EQ(compareDates(Vergleichsoperator(code), frueh, spaet), frueherSpaeter) << code;
        EXPECT_EQ(compareDates(Vergleichsoperator(code), frueh, frueh), gleich) << code;
        // A default ptime is not-a-date-time; even code 2, which is true for differing times,
        // gives false against it.
        EXPECT_FALSE(compareDates(Vergleichsoperator(code), frueh, ptime())) << code;
    }
    EXPECT_TRUE(compareDates(kGroesser, spaet, frueh));
    EXPECT_FALSE(compareDates(Vergleichsoperator(8), ptime(), frueh));
    EXPECT_EQ(fehlerText([&] { compareDates(Vergleichsoperator(8), frueh, spaet); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
}

TEST(CompareStrings, EqualityOnly) {
    EXPECT_TRUE(compareStrings(kGleich, "abc", "abc"));
    EXPECT_FALSE(compareStrings(kGleich, "abc", "ABC"));
    EXPECT_TRUE(compareStrings(kUngleich, "abc", "ABC"));
    // With one side empty the result is false even for codes outside equality, which non-empty
    // strings answer with an exception.
    for (const std::int32_t code : {0, 1, 3, 8, 42}) {
        EXPECT_FALSE(compareStrings(Vergleichsoperator(code), "", "abc")) << code;
        EXPECT_FALSE(compareStrings(Vergleichsoperator(code), "abc", "")) << code;
    }
    // Ordering, tolerance and unknown codes are refused with a text of their own, and only the
    // last one ends in a newline.
    EXPECT_EQ(fehlerText([] { compareStrings(kGroesser, "a", "b"); }),
              "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(fehlerText([] { compareStrings(Vergleichsoperator(11), "a", "b"); }),
              "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    EXPECT_EQ(fehlerText([] { compareStrings(Vergleichsoperator(7), "a", "b"); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n");
}
