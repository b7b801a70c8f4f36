/*
 * Fixes the edge behaviour of the text helpers for testing, trimming, splitting, joining,
 * replacing and reading numbers. The helpers are called one by one with literals and share no
 * state, so a failure points at a single function. Much of the weight lies on empty and
 * one-character texts, where a missing length check would read outside the string.
 */
#include "vindelrules/core/text/Strings.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

TEST(Strings, PrefixAndSuffixTestsRefuseShortTexts) {
    EXPECT_TRUE(startsWith("Kz81", "Kz"));
    EXPECT_FALSE(startsWith("K", "Kz"));
    EXPECT_TRUE(endsWith("Kz81", "81"));
    EXPECT_FALSE(endsWith("1", "81"));
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_FALSE(endsWithBlank(""));
    EXPECT_EQ(countChar("a/b/c", '/'), 2u);
}

TEST(Strings, BlankAndNullTexts) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t \t\r\n"));
    EXPECT_FALSE(isBlank(" \tx "));
    EXPECT_TRUE(isNullOrEmpty(""));
    // The word null counts as empty as well, but only exactly so: capitals or a blank in front
    // make it an ordinary text.
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
    EXPECT_FALSE(isNullOrEmpty(" null"));
}

TEST(Strings, TrimRemovesSetCharactersAtTheEnds) {
    EXPECT_EQ(trimString(" \ta b\r\n"), "a b");
    EXPECT_EQ(trimLeft("xxaxx", "x"), "axx");
    EXPECT_EQ(trimRight("xxaxx", "x"), "xxa");
    // Nothing survives the trimming here, so there is no first or last character to keep. Without
    // a set argument, tabs are removed too.
    for (const auto& trimmed : {trimString("  \t"), trimLeft("  \t"), trimRight("  \t")}) EXPECT_EQ(trimmed, "");
}

TEST(Strings, SplitKeepsEveryEmptyPart) {
    struct SplitCase {
        const char* text;
        std::vector<std::string> parts;
    };
    // A text with n separators gives n + 1 parts: "a,,b" has two and yields three. The empty text
    // therefore yields one empty part, not an empty list.
    const SplitCase kCases[] = {
        {"", {""}}, {"a,", {"a", ""}}, {"a,,b", {"a", "", "b"}}, {",", {"", ""}}, {",a", {"", "a"}}, {"abc", {"abc"}},
    };
    for (const auto& [text, expected] : kCases) {
        std::vector<std::string> parts;
        splitString(text, ',', parts);
        EXPECT_EQ(parts, expected) << text;
    }
    // splitString appends, so a caller who reuses a vector has to clear it first.
    std::vector<std::string> appended{"x"};
    splitString("a", ',', appended);
    EXPECT_EQ(appended, (std::vector<std::string>{"x", "a"}));
}

TEST(Strings, JoinPutsSeparatorsBetweenNeighboursOnly) {
    EXPECT_EQ(joinStrings({}, ", "), "");
    EXPECT_EQ(joinStrings({"a"}, ", "), "a");
    // Empty elements keep their separators, so joining restores a text that was split at the same
    // separator.
    EXPECT_EQ(joinStrings({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(joinStringsByChar({"a", "b"}, '/'), "a/b");
}

TEST(Strings, Replacements) {
    EXPECT_EQ(replaceCharacters("1.234.5", '.', ','), "1,234,5");
    EXPECT_EQ(replaceCharsInSet("a<b>&c", "<>&", "_"), "a_b__c");
    // An empty replacement deletes the characters of the set.
    EXPECT_EQ(replaceCharsInSet("a.b", ".", ""), "ab");
    // Matches are taken from left to right without overlap, so "aaaa" holds two of them, not
    // three. An empty search text, which would match everywhere, leaves the text unchanged.
    EXPECT_EQ(replaceAllCopy("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(replaceAllCopy("abc", "", "x"), "abc");
    EXPECT_EQ(stripFirstAndLast("'text'"), "text");
    EXPECT_EQ(stripFirstAndLast("''"), "");
    // A single character cannot lose both a first and a last one; the result is empty, not "x".
    EXPECT_EQ(stripFirstAndLast("x"), "");
}

TEST(Strings, ParseLongReadsLeadingDigitsAndSaturates) {
    struct ParseCase {
        const char* text;
        std::int32_t value;
    };
    // Reading stops at the first character that is not a digit, and without digits the value is 0.
    // Numbers beyond 32 bits stick to the nearest limit, 2147483648 becoming 2147483647. The
    // lowest value is written as a subtraction because 2147483648 does not fit the type before its
    // sign is applied.
    const ParseCase kCases[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+8", 8},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : kCases) EXPECT_EQ(parseLong(text), value) << text;
}
