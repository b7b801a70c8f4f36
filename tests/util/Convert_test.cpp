#include "util/Convert.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <climits>
#include <locale>

#include "tests/util/GlobalLocale.h"

namespace {

using namespace tavo::util;

TEST(Convert, WritesIntegersAndFlags) {
    EXPECT_EQ(toString(INT_MIN), "-2147483648");
    EXPECT_EQ(toString(4294967295u), "4294967295");
    EXPECT_EQ(toString(static_cast<short>(-7)), "-7");
    EXPECT_EQ(toString(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
    EXPECT_EQ(toString(reinterpret_cast<const void*>(0x1f00)), "0x1f00");
}

TEST(Convert, WritesFloatingPointWithDecimalComma) {
    EXPECT_EQ(toString(0.1), "0,1");
    EXPECT_EQ(toString(1234.56), "1234,56");
    EXPECT_EQ(toString(1e20), "1e+20");
    EXPECT_EQ(toString(0.00001), "1e-05");
    EXPECT_EQ(toString(1234.56f), "1235");
    EXPECT_EQ(toString(100000.0f), "1e+05");
    EXPECT_EQ(toString(0.5f), "0,5");
}

TEST(Convert, WritesFixedWidthHex) {
    EXPECT_EQ(toHexString(static_cast<unsigned char>(10), true), "0A");
    EXPECT_EQ(toHexString(static_cast<unsigned short>(255), false), "00ff");
    EXPECT_EQ(toHexString(0xBEEFu, true), "0000BEEF");
    EXPECT_EQ(toHexString(1ul, false), "00000001");
    EXPECT_EQ(toHexString(1ull, false), "0000000000000001");
}

TEST(Convert, ReadsWholeTextIntegers) {
    EXPECT_EQ(toInt("12"), 12);
    EXPECT_EQ(toInt("+7"), 7);
    EXPECT_EQ(toInt("-0"), 0);
    EXPECT_EQ(toInt("007"), 7);
    EXPECT_EQ(toInt("-2147483648"), INT_MIN);
    for (const char* bad : {" 12", "12 ", "1.0", "2147483648", "", "+", "1 000"}) {
        EXPECT_THROW(toInt(bad), boost::bad_lexical_cast) << bad;
    }
    EXPECT_EQ(toIntOrDefault("x", -1), -1);
    EXPECT_EQ(toLongLong("-9223372036854775808"), LLONG_MIN);
}

TEST(Convert, LongKeepsThirtyTwoBits) {
    EXPECT_EQ(toLong("2147483647"), 2147483647L);
    EXPECT_THROW(toLong("2147483648"), boost::bad_lexical_cast);
    EXPECT_EQ(toLongOrDefault("-2147483649", 5L), 5L);
    EXPECT_EQ(toUnsignedLong("4294967295"), 4294967295UL);
    EXPECT_THROW(toUnsignedLong("4294967296"), boost::bad_lexical_cast);
}

TEST(Convert, UnsignedNeverWrapsANegativeNumber) {
    EXPECT_EQ(toUnsigned("+1"), 1u);
    EXPECT_EQ(toUnsigned("4294967295"), 4294967295u);
    for (const char* bad : {"-1", "  -1", "-0", " 1", "4294967296"}) {
        EXPECT_THROW(toUnsigned(bad), boost::bad_lexical_cast) << bad;
    }
    EXPECT_EQ(toUnsignedOrDefault("-5", 9u), 9u);
}

TEST(Convert, ReadsDecimalCommaOrPoint) {
    EXPECT_EQ(toDouble("1,5"), 1.5);
    EXPECT_EQ(toDouble("1.5"), 1.5);
    EXPECT_EQ(toDouble(" ,25"), 0.25);
    EXPECT_EQ(toDouble(" -,5 "), -0.5);
    EXPECT_EQ(toDouble("+3"), 3.0);
    EXPECT_EQ(toDouble("2E3"), 2000.0);
    for (const char* bad : {"abc", "1e", "1e+", "", "1,5,0", "inf", "nan", "1 5"}) {
        EXPECT_THROW(toDouble(bad), boost::bad_lexical_cast) << bad;
    }
    EXPECT_EQ(toFloat("0,5"), 0.5f);
    EXPECT_THROW(toFloat("1e40"), boost::bad_lexical_cast);
    EXPECT_EQ(toDoubleOrDefault("x", 2.5), 2.5);
    EXPECT_EQ(toFloatOrDefault("x", 1.5f), 1.5f);
}

// A process locale with decimal comma and grouping must change neither the texts written nor the
// meaning of the texts read.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Convert, IgnoresTheProcessLocale) {
    const test::GlobalLocale locale(new GermanPunctuation);
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(1234.5), "1234,5");
    EXPECT_EQ(toDouble("1.5"), 1.5);
    EXPECT_EQ(toDouble("-,25"), -0.25);
    EXPECT_THROW(toDouble("1.000,5"), boost::bad_lexical_cast);
    EXPECT_THROW(toDouble("1e"), boost::bad_lexical_cast);
    EXPECT_THROW(toFloat("1e40"), boost::bad_lexical_cast);
}

TEST(Convert, ReadsFlagWordsInAnyCase) {
    for (const char* yes : {"true", "JA", "Yes", "ok", "1"}) EXPECT_TRUE(toBool(yes)) << yes;
    for (const char* no : {"false", "Nein", "NO", "0"}) EXPECT_FALSE(toBool(no)) << no;
    for (const char* bad : {"y", " true", ""}) EXPECT_THROW(toBool(bad), boost::bad_lexical_cast) << bad;
    EXPECT_TRUE(toBoolOrDefault("y", true));
}

}  // namespace
