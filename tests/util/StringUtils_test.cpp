#include "util/StringUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace tavo::util;
using Parts = std::vector<std::string>;

TEST(StringUtils, SplitsAtEveryMemberOfTheSet) {
    EXPECT_EQ(split("a,,b;c", ",:;"), (Parts{"a", "", "b", "c"}));
    EXPECT_EQ(split("a,", ","), (Parts{"a", ""}));
    EXPECT_EQ(split("", ","), (Parts{""}));
    EXPECT_EQ(split("1*2", "*"), (Parts{"1", "2"}));
    EXPECT_EQ(split("x\xC2\xA7y", "\xC2\xA7"), (Parts{"x", "y"}));
}

TEST(StringUtils, SplitsAtTheFirstSeparator) {
    std::string before, after;
    splitAtFirst("::", "a::b::c", before, after);
    EXPECT_EQ(before, "a");
    EXPECT_EQ(after, "b::c");
    splitAtFirst("=", "abc", before, after);
    EXPECT_EQ(before, "abc");
    EXPECT_EQ(after, "");
}

TEST(StringUtils, JoinsAlternativesAndKeys) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"x"}), "x");
    EXPECT_EQ(joinAlternatives({"x", "y"}), "x oder y");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
    EXPECT_EQ(joinKeys({{"b", "2"}, {"a", "1"}}, ";"), "a;b;");
}

TEST(StringUtils, ReplacesAndRemoves) {
    EXPECT_EQ(replaceAll("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("xabyab", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeChars("a-b_c\xC3\xA4", "-_\xC3\xA4"), "abc");
    EXPECT_EQ(removeCodePoint("\xC3\xA4\x61\xC3\xA4", 0x00E4), "a");
}

TEST(StringUtils, TestsPrefixesAndSuffixes) {
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("a", "ab"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_TRUE(endsWith("abc", "abc"));
    EXPECT_FALSE(endsWithStrict("abc", "abc"));
    EXPECT_TRUE(endsWithStrict("abc", "c"));
    EXPECT_EQ(ensurePrefix("path", "/"), "/path");
    EXPECT_EQ(ensurePrefix("/path", "/"), "/path");
    EXPECT_EQ(ensureSuffix("dir", "/"), "dir/");
    EXPECT_EQ(ensureSuffix("dir/", "/"), "dir/");
    EXPECT_TRUE(contains("abc", "b"));
    EXPECT_EQ(countChar("a.b.c", '.'), 2u);
}

TEST(StringUtils, FindsOccurrences) {
    EXPECT_EQ(findLast("a.b.c", "."), 3u);
    EXPECT_EQ(findLast("abc", "x"), npos);
    EXPECT_EQ(findInPrefix("\xC3\xA4\x62\x63", "b", 2), 2u);
    EXPECT_EQ(findInPrefix("abc", "c", 2), npos);
    EXPECT_EQ(findInPrefix("abc", "", 0), 0u);
    EXPECT_EQ(findInPrefix("", "a", 3), npos);
    EXPECT_EQ(findInPrefix("abc", "a", 0), npos);
}

TEST(StringUtils, TakesSubstrings) {
    EXPECT_EQ(substringBefore("a=b=c", "="), "a");
    EXPECT_EQ(substringBefore("abc", "="), "abc");
    EXPECT_EQ(substringFrom("a=b=c", "="), "=b=c");
    EXPECT_EQ(substringFrom("abc", "="), "abc");
    EXPECT_EQ(substringBeforeLast("a=b=c", "="), "a=b");
    EXPECT_EQ(substringBeforeLast("abc", "="), "abc");
    EXPECT_EQ(substringAfterLast("a=b=c", "="), "c");
    EXPECT_EQ(substringAfterLast("abc", "="), "abc");
    EXPECT_EQ(substringAfterLast("abc", ""), "abc");
}

TEST(StringUtils, TakeBeforeRemovesTheSeparatorsFirstCharacterOnly) {
    std::string text = "12::30::45";
    EXPECT_EQ(takeBefore(text, "::"), "12");
    EXPECT_EQ(text, ":30::45");
    text =
        "a\xC3\xA4\xC3\xA4"
        "b";
    EXPECT_EQ(takeBefore(text, "\xC3\xA4\xC3\xA4"), "a");
    EXPECT_EQ(text,
              "\xC3\xA4"
              "b");
    text = "abc";
    EXPECT_EQ(takeBefore(text, "="), "abc");
    EXPECT_EQ(text, "");
    text = "\xC3\xA4=x";
    EXPECT_EQ(takeBefore(text, "="), "\xC3\xA4");
    EXPECT_EQ(text, "x");
}

TEST(StringUtils, TakeAfterLastFindsAMemberAtTheStart) {
    std::string text = "12:30:45";
    EXPECT_EQ(takeAfterLast(text, ":"), "45");
    EXPECT_EQ(text, "12:30");
    text = ":30";
    EXPECT_EQ(takeAfterLast(text, ":"), "30");
    EXPECT_EQ(text, "");
    text = "abc";
    EXPECT_EQ(takeAfterLast(text, ":"), "abc");
    EXPECT_EQ(text, "");
}

TEST(StringUtils, TakeCharsKeepsARemainderEqualToTheResult) {
    std::string text = "abab";
    EXPECT_EQ(takeRightChars(text, 2), "ab");
    EXPECT_EQ(text, "ab");
    text = "xyxy";
    EXPECT_EQ(takeLeftChars(text, 2), "xy");
    EXPECT_EQ(text, "xy");
    text = "Gr\xC3\xB6\xC3\x9F\x65";
    EXPECT_EQ(takeRightChars(text, 3), "\xC3\xB6\xC3\x9F\x65");
    EXPECT_EQ(text, "Gr");
    EXPECT_EQ(takeLeftChars(text, 5), "Gr");
    EXPECT_EQ(text, "");
}

TEST(StringUtils, ComparesIgnoringCase) {
    EXPECT_EQ(compareIgnoreCase("UTF-8", "utf-8"), 0);
    EXPECT_EQ(compareIgnoreCase("\xC3\x84", "\xC3\xA4"), 0);
    EXPECT_EQ(compareIgnoreCase("a", "B"), -1);
    EXPECT_EQ(compareIgnoreCase("b", "A"), 1);
}

TEST(StringUtils, FormatsWithinALimit) {
    EXPECT_EQ(formatString(64, "%s-%03d", "Kz", 7), "Kz-007");
    EXPECT_EQ(formatString(3, "%d", 123456), "123");
    EXPECT_EQ(formatString(10, nullptr), "");
    EXPECT_EQ(formatString(10, "%s", ""), "");
}

}  // namespace
