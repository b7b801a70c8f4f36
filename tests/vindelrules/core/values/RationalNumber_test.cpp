/*
 * Checks an exact fraction with a 64-bit numerator and denominator. Division by zero and results
 * that do not fit make the number invalid instead of throwing or wrapping, and this state passes
 * through all further arithmetic. Most tests compare through toBruchString, which shows the stored
 * fraction; toString gives the rounded decimal text. Exceptions are left for two misuses: a
 * negative number of places, and toLong on an invalid number.
 */
#include "vindelrules/core/values/RationalNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "vindelrules/core/Exceptions.h"

using namespace vindelrules_39_0;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so its negation, absolute value and reciprocal have no
// 64-bit form.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Relies on division by zero giving an invalid number instead of an exception.
RationalNumber ungueltig() {
    return RationalNumber(1) / 0;
}

}  // namespace

// The first dot or comma starts the decimals and later ones are skipped, so "1.234,56" is 1.23456,
// or 3858/3125, not a grouped thousand. Other characters are skipped too: "12a3" gives 123. A
// minus counts in front or behind, and two of them do not cancel out.
TEST(RationalNumber, ParsesLeniently) {
    struct ParseCase {
        const char* text;
        const char* bruch;
    };
    const ParseCase kCases[] = {
        {"1234,56", "30864/25"},
        {"-0.5", "-1/2"},
        {"0,5-", "-1/2"},
        {"1.234,56", "3858/3125"},
        {"", "0"},
        {"abc", "0"},
        {"12a3", "123"},
        {"+7", "7"},
        {"5-", "-5"},
        {"1,5,5", "31/20"},
        {"--3", "-3"},
        {"0.00", "0/100"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"1.000000000000000000000000", "1"},
    };
    for (const auto& [text, bruch] : kCases)
        EXPECT_EQ(RationalNumber(std::string(text)).toBruchString(), bruch) << text;
}

// The first text is kMax + 1, the second needs the denominator 10^19, and the third is far too
// long on any count.
TEST(RationalNumber, DigitsBeyond64BitsAreInvalidNotWrapped) {
    for (const char* text :
         {"9223372036854775808", "0.0000000000000000001", "123456789012345678901234567890123456789012"}) {
        EXPECT_TRUE(RationalNumber(std::string(text)).isInvalid()) << text;
    }
}

// Zero is not reduced: "0.00" stays 0/100, and 1/2 - 1/2 stays 0/2. Compare it by value, not by
// its fraction text.
TEST(RationalNumber, ZeroKeepsItsDenominatorButComparesAsZero) {
    const RationalNumber null(std::string("0.00"));
    EXPECT_EQ(null.nenner(), 100);
    EXPECT_TRUE(null == 0);
    EXPECT_EQ(null.toString(2, Rundungsart::kKaufmaennisch), "0,00");
    EXPECT_EQ((RationalNumber(1, 2) - RationalNumber(1, 2)).toBruchString(), "0/2");
}

// The denominator ends up positive, with the sign in the numerator, and the fraction is reduced:
// 3/-6 becomes -1/2.
TEST(RationalNumber, TwoIntegerConstructorMovesTheSign) {
    EXPECT_EQ(RationalNumber(3, -6).toBruchString(), "-1/2");
    EXPECT_EQ(RationalNumber(-4, -6).toBruchString(), "2/3");
    EXPECT_TRUE(RationalNumber(5, 0).isInvalid());
    // The largest unsigned 32-bit value must not turn into a negative number on its way in.
    EXPECT_EQ(RationalNumber(std::uint32_t{4294967295u}).toBruchString(), "4294967295");
}

TEST(RationalNumber, Arithmetic) {
    EXPECT_EQ((RationalNumber(1, 3) + RationalNumber(1, 6)).toBruchString(), "1/2");
    EXPECT_EQ((RationalNumber(1, 3) - RationalNumber(1, 2)).toBruchString(), "-1/6");
    EXPECT_EQ((RationalNumber(2, 3) * RationalNumber(9, 4)).toBruchString(), "3/2");
    // 2/3 * 9/-4 is 18/-12, which reduces to -3/2 with the minus moved up.
    EXPECT_EQ((RationalNumber(2, 3) / RationalNumber(-4, 9)).toBruchString(), "-3/2");
    EXPECT_EQ((RationalNumber(7) + 1).toBruchString(), "8");
    EXPECT_EQ((1 - RationalNumber(1, 4)).toBruchString(), "3/4");
    EXPECT_EQ((-RationalNumber(1, 4)).toBruchString(), "-1/4");
    EXPECT_EQ(abs(RationalNumber(-1, 4)).toBruchString(), "1/4");
    EXPECT_EQ(kehrwert(RationalNumber(-2)).toBruchString(), "-1/2");
    // The reciprocal of -2 would have -2 below the line; the sign has to move to the numerator
    // here as well.
    EXPECT_EQ(kehrwert(RationalNumber(-2)).nenner(), 2);
    EXPECT_TRUE(RationalNumber(0).kehrwert().isInvalid());
}

TEST(RationalNumber, InvalidityIsSticky) {
    const RationalNumber kaputt = ungueltig();
    EXPECT_TRUE(kaputt.isInvalid());
    // Multiplying by 0 does not rescue an invalid number, from either side.
    for (const RationalNumber& ergebnis : {kaputt + 1, 1 + kaputt, kaputt - 1, kaputt * 0, 0 * kaputt, kaputt / 1,
                                           RationalNumber(1) / kaputt, -kaputt, kaputt.abs(), kaputt.kehrwert()}) {
        EXPECT_TRUE(ergebnis.isInvalid());
    }
    // Both text forms print a fixed message instead of throwing.
    EXPECT_EQ(kaputt.toString(2, Rundungsart::kKaufmaennisch), "Ungueltiger Wert");
    EXPECT_EQ(kaputt.toBruchString(), "Ungueltiger Wert");
    EXPECT_TRUE(kaputt.anyInvalid(1));
    RationalNumber gesetzt(5);
    gesetzt.setUngueltig();
    EXPECT_TRUE(gesetzt.isInvalid());
}

// Behaves like NaN, even against itself. Code must not conclude a >= b from !(a < b), because both
// are false here.
TEST(RationalNumber, EveryComparisonWithAnInvalidOperandIsFalse) {
    const RationalNumber kaputt = ungueltig();
    for (const RationalNumber& anderer : {RationalNumber(0), kaputt}) {
        EXPECT_FALSE(kaputt < anderer);
        EXPECT_FALSE(kaputt > anderer);
        EXPECT_FALSE(kaputt <= anderer);
        EXPECT_FALSE(kaputt >= anderer);
        EXPECT_FALSE(kaputt == anderer);
        EXPECT_FALSE(kaputt != anderer);
        EXPECT_FALSE(anderer != kaputt);
        EXPECT_FALSE(anderer >= kaputt);
    }
}

TEST(RationalNumber, ComparisonsAreExact) {
    const RationalNumber drittel(1, 3);
    EXPECT_TRUE(drittel < RationalNumber(std::string("0.3334")));
    EXPECT_TRUE(drittel > RationalNumber(std::string("0.3333")));
    EXPECT_TRUE(drittel == RationalNumber(2, 6));
    EXPECT_TRUE(drittel <= RationalNumber(2, 6));
    EXPECT_TRUE(drittel >= RationalNumber(2, 6));
    EXPECT_TRUE(drittel != 0);
    EXPECT_TRUE(0 < drittel);
    // Cross products beyond 64 bits.
    const RationalNumber gross(kMax);
    // Divided as integers, both sides would give 3074457345618258602; the third left over on the
    // left decides.
    EXPECT_TRUE(gross / 3 > RationalNumber(kMax - 1) / 3);
    // Subtracting the two to compare them would overflow.
    EXPECT_TRUE(RationalNumber(kMin) < gross);
}

// Each single result has to fit. Once one does not, a later division cannot bring it back, which
// is why gross * 2 / 4 stays invalid although its value would fit.
TEST(RationalNumber, OverflowGivesInvalidNotWrapped) {
    const RationalNumber gross(kMax);
    EXPECT_TRUE((gross + 1).isInvalid());
    EXPECT_TRUE((RationalNumber(kMin) - 1).isInvalid());
    EXPECT_TRUE((gross * 2).isInvalid());
    EXPECT_TRUE((-RationalNumber(kMin)).isInvalid());
    EXPECT_TRUE(RationalNumber(kMin).abs().isInvalid());
    EXPECT_TRUE(RationalNumber(kMin).kehrwert().isInvalid());
    EXPECT_TRUE((RationalNumber(1) / gross / gross).isInvalid());
    // Exact in between: the product leaves 64 bits, the reduced result does not.
    EXPECT_EQ((gross * 2 / 4).toBruchString(), "Ungueltiger Wert");
    // Reduction comes before the range check: kMax is odd, so kMax/2 stays a fraction, and times 2
    // the factor 2 cancels out again.
    EXPECT_EQ((gross * RationalNumber(1, 2) * 2).toBruchString(), "9223372036854775807");
    // kMax is not divisible by 3, so the sum reaches 0 only because the quotient is kept as an
    // exact fraction.
    EXPECT_EQ((gross + gross / 3 * -3).toBruchString(), "0");
}

// Large intermediate values are allowed as long as the reduced fraction fits. 0.5 with 60 more
// zeros is still 1/2, while a 1 in the 64th place needs a denominator that cannot be stored.
TEST(RationalNumber, OnlyAReducedValueThatDoesNotFitIsInvalid) {
    const std::string achtzehnNullen = "1" + std::string(18, '0');
    const std::string nullen46 = "1." + std::string(46, '0');
    // 76 digits just below 2^250: one more digit after held-back zeros would wrap 256 bits.
    const std::string nahe2hoch250 = "1157920892373161954235709850086879078532699846656405640394575840079131296400";
    struct Case {
        const char* beschreibung;
        RationalNumber wert;
        const char* bruch;
    };
    // A zero whose denominator would not fit, such as 10^20 from the first product, becomes plain
    // 0 rather than invalid. Rounding follows the same rule: 1/2 at 19 places reduces back to 1/2,
    // but 1/3 at 19 places needs the denominator 10^19 and is invalid.
    const Case kCases[] = {
        {"0,0000000000 x 0,0000000000",
         RationalNumber(std::string("0,0000000000")) * RationalNumber(std::string("0,0000000000")), "0"},
        {"0,0000000000000000000", RationalNumber(std::string("0,0000000000000000000")), "0"},
        {"1. and 46 zeros", RationalNumber(nullen46), "1"},
        {"0.5 and 60 zeros", RationalNumber("0.5" + std::string(60, '0')), "1/2"},
        {"1/2^50 in 50 places", RationalNumber(std::string("0.00000000000000088817841970012523233890533447265625")),
         "1/1125899906842624"},
        {"10^18 x 10^18", RationalNumber(std::string(achtzehnNullen)) * RationalNumber(std::string(achtzehnNullen)),
         "Ungueltiger Wert"},
        {"1 and 64 places", RationalNumber("0." + std::string(63, '0') + "1"), "Ungueltiger Wert"},
        {"1/2 rounded to 19 places", RationalNumber(1, 2).runde(19, 0), "1/2"},
        {"1/2^50 rounded to 60 places", (RationalNumber(1) / (RationalNumber(1 << 25) * (1 << 25))).runde(60, 0),
         "1/1125899906842624"},
        {"1/3 rounded to 19 places", RationalNumber(1, 3).runde(19, 0), "Ungueltiger Wert"},
        {"1/3 rounded to 40 places", RationalNumber(1, 3).runde(40, 0), "Ungueltiger Wert"},
        {"a zero of thirds rounded to 40 places", (RationalNumber(1, 3) - RationalNumber(1, 3)).runde(40, 0), "0"},
        {"a digit after zeros beyond 2^250", RationalNumber(nahe2hoch250 + "01"), "Ungueltiger Wert"},
        {"a decimal digit after zeros beyond 2^250", RationalNumber(nahe2hoch250 + "0,1"), "Ungueltiger Wert"},
    };
    for (const auto& [beschreibung, wert, bruch] : kCases) EXPECT_EQ(wert.toBruchString(), bruch) << beschreibung;
    EXPECT_EQ(RationalNumber(1, 2).toString(19, 0), "0,5000000000000000000");
    // 10^10 fits, so this zero keeps its denominator.
    EXPECT_EQ(RationalNumber(std::string("0,0000000000")).nenner(), 10000000000);
}

// Kind 0 rounds halves away from zero, 1 towards the larger number and 2 towards the smaller one,
// so for negative values 1 shortens and 2 lengthens: -1.239 gives -1,23 and -1.231 gives -1,24.
// Values that are already exact stay as they are. A negative value that rounds to zero loses its
// minus, as -0.004 does. In the last row the digits without the comma go far beyond 64 bits, yet
// the text is exact.
TEST(RationalNumber, RundetNachArt) {
    struct RundeCase {
        const char* wert;
        std::int32_t kommastellen;
        std::int32_t art;
        const char* text;
    };
    const RundeCase kCases[] = {
        {"0.125", 2, 0, "0,13"},
        {"-0.125", 2, 0, "-0,13"},
        {"2.5", 0, 0, "3"},
        {"-2.5", 0, 0, "-3"},
        {"2.4999", 0, 0, "2"},
        {"-1.239", 2, 1, "-1,23"},
        {"1.231", 2, 1, "1,24"},
        {"-1.231", 2, 2, "-1,24"},
        {"1.239", 2, 2, "1,23"},
        {"1.23", 2, 1, "1,23"},
        {"-1.23", 2, 2, "-1,23"},
        {"0.125", 2, 7, "0,13"},
        {"1234.5", 2, 0, "1234,50"},
        {"-0.004", 2, 0, "0,00"},
        {"-0.005", 2, 0, "-0,01"},
        {"7", 3, 0, "7,000"},
        {"-9223372036854775808", 0, 0, "-9223372036854775808"},
        {"9223372036854775807", 18, 0, "9223372036854775807,000000000000000000"},
    };
    for (const auto& [wert, kommastellen, art, text] : kCases) {
        EXPECT_EQ(RationalNumber(std::string(wert)).toString(kommastellen, art), text) << wert << " " << art;
    }
    EXPECT_EQ(RationalNumber(2, 3).toString(3, 0), "0,667");
    EXPECT_EQ(RationalNumber(-2, 3).toString(3, 0), "-0,667");
    // -0.666... goes down to -0.7, which is stored as -7/10.
    EXPECT_EQ(runde(RationalNumber(-2, 3), 1, Rundungsart::kAbrunden).toBruchString(), "-7/10");
    EXPECT_EQ(RationalNumber(1, 3).toString(18, 0), "0,333333333333333333");
}

TEST(RationalNumber, NegativePlacesThrow) {
    EXPECT_THROW(RationalNumber(1).runde(-1, 0), std::runtime_error);
    // EXPECT_THROW cannot look at the message, hence the explicit try; FAIL catches the case that
    // nothing is thrown.
    try {
        RationalNumber(1).toString(-1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert "
                     "fuer 'kommastellen' aufgerufen werden.");
    }
}

TEST(RationalNumber, ToLongTruncatesAndThrowsForInvalid) {
    // -3.5 is cut towards zero to -3, not lowered to -4.
    EXPECT_EQ(RationalNumber(-7, 2).toLong(), -3);
    EXPECT_EQ(RationalNumber(kMax).toLong(), kMax);
    try {
        RationalNumber(5, 0).toLong();
        FAIL();
    } catch (const DivisionByZero& e) {
        // The message shows the numerator and denominator as given, so an invalid number built
        // from 5 and 0 has to keep both.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=5, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}
