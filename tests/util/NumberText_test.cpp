#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "tests/util/GlobalLocale.h"

namespace {

using namespace tavo::util;

struct TextCase {
    const char* text;
    const char* expected;
};

TEST(NumberText, RemovesAndNormalisesSigns) {
    EXPECT_EQ(stripSign(" + 12 "), "12");
    EXPECT_EQ(stripSign("--1"), "-1");
    EXPECT_EQ(unsignedPart(" - "), "0");
    EXPECT_EQ(normalizeSign(" -7"), "-7");
    EXPECT_EQ(normalizeSign(" +7"), "7");
    EXPECT_EQ(normalizeNumber(" -,5 "), "-0,5");
    EXPECT_EQ(normalizeNumber("+3"), "3");
    EXPECT_EQ(normalizeNumber(""), "");
}

TEST(NumberText, PadsNumbers) {
    const TextCase kCases[] = {{"7", "07"}, {"", "00"}, {"123", "123"}, {" +5", "05"}};
    for (const auto& [text, expected] : kCases) EXPECT_EQ(padNumber(text, 2), expected) << text;
    EXPECT_EQ(padNumber("-7", 3), "-007");
}

TEST(NumberText, NormalisesDecimals) {
    const TextCase kCases[] = {{" -007,50 ", "-7,50"}, {"000", "0"}, {",5", ",5"},   {"0,5", "0,5"},
                               {"+12", "12"},          {"", "0"},    {"abc", "abc"}, {"-0", "-0"}};
    for (const auto& [text, expected] : kCases) EXPECT_EQ(normalizeDecimal(text), expected) << text;
}

TEST(NumberText, GroupsThousands) {
    const TextCase kCases[] = {
        {"1000", "1.000"},       {"100", "100"}, {"12345,6789", "12.345,6789"},    {"-5", "-5"},
        {"-1234", "-1.234"},     {"+12", "+12"}, {"1234567,891", "1.234.567,891"}, {"123456", "123.456"},
        {"1,5,1234", "1,5,1234"}};
    for (const auto& [text, expected] : kCases) EXPECT_EQ(groupThousands(text), expected) << text;
    EXPECT_THROW(groupThousands(""), std::out_of_range);
}

TEST(NumberText, FormatsFixed) {
    EXPECT_EQ(formatFixed(1234.5, 2), "1234,50");
    EXPECT_EQ(formatFixed(-1.5, 2), "-1,50");
    EXPECT_EQ(formatFixed(7, 0), "7");
}

TEST(NumberText, TestsNumberTexts) {
    for (const char* yes : {"-12", " 7 ", "+0"}) EXPECT_TRUE(isDigits(yes)) << yes;
    for (const char* no : {"-", "1,5", "", "1 2", "x"}) EXPECT_FALSE(isDigits(no)) << no;
    for (const char* yes : {"1,5", " -12 ", ",5", "12"}) EXPECT_TRUE(isDecimalText(yes)) << yes;
    for (const char* no : {"", "  ", "1,5,5", "1.5", "a"}) EXPECT_FALSE(isDecimalText(no)) << no;
    EXPECT_TRUE(hasTwoDecimals(" 12,50 "));
    EXPECT_FALSE(hasTwoDecimals("12,5"));
    EXPECT_FALSE(hasTwoDecimals("1250"));
    for (const char* yes : {"TRUE", "Ja", "ok", "yes", "1"}) EXPECT_TRUE(isTrueText(yes)) << yes;
    for (const char* no : {"0", "nein", " true", ""}) EXPECT_FALSE(isTrueText(no)) << no;
}

TEST(NumberText, FiltersCharacters) {
    EXPECT_EQ(digitsOnly("DE 123/456"), "123456");
    EXPECT_EQ(digitsOnly("a1b2"), "12");
    EXPECT_EQ(lettersAndDigits("a-1 \xC3\xA4!"), "a1");
    EXPECT_EQ(lettersDigitsAndUmlauts("M\xC3\xBC\xC3\x9F-\xC3\xA9 1"), "M\xC3\xBC\xC3\x9F\x31");
    EXPECT_EQ(digitSum("1a23"), 6);
    EXPECT_TRUE(isAsciiLetter(u'z'));
    EXPECT_FALSE(isAsciiLetter(0x00E4));
    EXPECT_TRUE(isAsciiLetterOrDigit(u'5'));
    EXPECT_TRUE(isDigit(u'0'));
    EXPECT_FALSE(isDigit(u'a'));
}

TEST(NumberText, ParsesGermanNumbers) {
    EXPECT_EQ(localeDecimalPoint(), ".");
    EXPECT_EQ(parseGermanDecimal(" -1,25 "), -1.25);
    EXPECT_EQ(parseGermanDecimal("12"), 12.0);
    EXPECT_EQ(parseGermanDecimal("1.5"), 0.0);
    EXPECT_EQ(parseGermanFloat("0,5"), 0.5f);
    EXPECT_EQ(parseGermanInt64("-12,9"), -12);
    EXPECT_EQ(parseGermanInt64(" +42 "), 42);
    EXPECT_EQ(parseGermanInt64("x"), 0);
    EXPECT_EQ(parseIntC("  42abc"), 42);
    EXPECT_EQ(parseIntC("abc"), 0);
    EXPECT_EQ(parseLongC("-17"), -17L);
}

struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberText, ParsesGermanDecimalsInTheProcessLocale) {
    const test::GlobalLocale locale(new CommaPunctuation);
    EXPECT_EQ(localeDecimalPoint(), ",");
    EXPECT_EQ(parseGermanDecimal("-1,25"), -1.25);
    EXPECT_EQ(formatFixed(1.5, 1), "1,5");
}

TEST(NumberText, ParsesOutOfRangeNumbersSaturated) {
    EXPECT_EQ(parseIntC("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(parseIntC("-99999999999999999999999"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(parseLongC("4294967296"), 2147483647L);
    EXPECT_EQ(parseGermanInt64("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseGermanInt64("-99999999999999999999,5"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseGermanFloat("1" + std::string(50, '0')), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseGermanFloat("-1" + std::string(50, '0')), -std::numeric_limits<float>::infinity());
}

}  // namespace
