#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace tavo::util;

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, beyond the 16 bits that decode
const std::string kCircumflex = "\xCC\x82";     // U+0302
const std::string kCaron = "\xCC\x8C";          // U+030C
const std::string kSmallJCaron = "\xC7\xB0";    // U+01F0

TEST(Utf8, DecodesOneToThreeByteSequences) {
    struct Case {
        std::string text;
        std::size_t start;
        char16_t codePoint;
        std::size_t next;
    };
    const Case kCases[] = {
        {"a", 0, u'a', 1},
        {"\xC3\xA9", 0, 0x00E9, 2},
        {"\xE2\x82\xAC", 0, 0x20AC, 3},
        {"\xC3", 0, kUndecodable, 1},      // broken at the end
        {"\xC3\x61", 0, kUndecodable, 1},  // no continuation byte
        {"\xA9", 0, kUndecodable, 1},      // stray continuation byte
        {kEmoji, 0, kUndecodable, 1},      // four-byte sequence
        {"ab", 2, kUndecodable, npos},     // at the end
    };
    for (const auto& [text, start, codePoint, next] : kCases) {
        std::size_t position = start;
        EXPECT_EQ(nextCodePoint(position, text), codePoint) << text;
        EXPECT_EQ(position, next) << text;
    }
}

TEST(Utf8, EncodesToStreamAndString) {
    std::ostringstream out;
    appendCodePoint(out, u'A');
    appendCodePoint(out, 0x00E9);
    appendCodePoint(out, 0x20AC);
    EXPECT_EQ(out.str(), "A\xC3\xA9\xE2\x82\xAC");
    std::string text;
    appendCodePoint(text, 0x07FF);
    EXPECT_EQ(text, "\xDF\xBF");
}

TEST(Utf8, ValidityAndLength) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("M\xC3\xBCller"));
    EXPECT_FALSE(isValidUtf8("\xC3"));
    EXPECT_FALSE(isValidUtf8("\xA9"));
    EXPECT_FALSE(isValidUtf8(kEmoji));
    EXPECT_EQ(codePointLength(""), 0u);
    EXPECT_EQ(codePointLength("M\xC3\xBCller"), 6u);
    EXPECT_EQ(codePointLength("\xC3\xA9\xFF"), 3u);  // the byte count once anything fails to decode
}

TEST(Utf8, CharacterBoundariesStayInsideTheText) {
    EXPECT_EQ(charEnd("a\xC3\xA9", 1), 3u);
    EXPECT_EQ(charEnd("a\xC3\xA9", 3), npos);
    EXPECT_EQ(charEnd("\xE2\x82", 0), 2u);  // a truncated lead never points past the end
    EXPECT_EQ(lastCharStart("a\xC3\xA9"), 1u);
    EXPECT_EQ(lastCharStart("a\xE2\x82\xAC", 4), 1u);
    EXPECT_EQ(lastCharStart("ab", 1), 0u);
    EXPECT_EQ(lastCharStart(""), npos);
}

TEST(Utf8, CutsCountCodePoints) {
    EXPECT_EQ(leftChars("Gr\xC3\xB6\xC3\x9F\x65", 3), "Gr\xC3\xB6");
    EXPECT_EQ(leftChars("abc", 0), "");
    EXPECT_EQ(rightChars("ab", 5), "ab");
    EXPECT_EQ(rightChars("Gr\xC3\xB6\xC3\x9F\x65", 2), "\xC3\x9F\x65");
    EXPECT_EQ(dropLeftChars("abc", 3), "");
    EXPECT_EQ(dropLeftChars("\xC3\xA4\x62\x63", 1), "bc");
    EXPECT_EQ(dropRightChars("ab\xC3\xA4", 1), "ab");
    EXPECT_EQ(dropRightChars("abc", 0), "abc");
}

// A position that does not decode is passed through unchanged as one position.
TEST(Utf8, CutsKeepBytesThatDoNotDecode) {
    const std::string text = "a\xFF\x62" + kEmoji + "c";
    EXPECT_EQ(leftChars(text, 2), "a\xFF");
    EXPECT_EQ(dropLeftChars(text, 2), "b" + kEmoji + "c");
    EXPECT_EQ(rightChars(text, 2), kEmoji + "c");
    EXPECT_EQ(dropRightChars(text, 2), "a\xFF\x62");
    for (std::size_t n = 0; n <= 6; ++n) EXPECT_EQ(leftChars(text, n) + dropLeftChars(text, n), text) << n;
    EXPECT_EQ(reverse(text), "c" + kEmoji + "b\xFF\x61");
}

TEST(Utf8, ReverseKeepsCombiningMarksBehindTheirLetter) {
    EXPECT_EQ(reverse("abc"), "cba");
    EXPECT_EQ(reverse("xN" + kCircumflex), "N" + kCircumflex + "x");
    EXPECT_EQ(reverse("aJ" + kCaron + "b"), "bJ" + kCaron + "a");
    EXPECT_EQ(reverse(""), "");
}

TEST(Utf8, PadsToCodePointWidth) {
    EXPECT_EQ(padLeft("7", 3, u'0'), "007");
    EXPECT_EQ(padLeft("\xC3\xA4", 2, u'.'), ".\xC3\xA4");
    EXPECT_EQ(padRight("ab", 4, 0x00E9), "ab\xC3\xA9\xC3\xA9");
    EXPECT_EQ(padLeft("abc", 2, u'0'), "abc");
}

TEST(Utf8, TrimsMembersOfTheSet) {
    EXPECT_EQ(trim("  a b \r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trim("--\xC3\xA4-", "-"), "\xC3\xA4");
    EXPECT_EQ(trim("\xC3\xA9x\xC3\xA9", "\xC3\xA9"), "x");
    std::string text = "\t x \n";
    trimInPlace(text);
    EXPECT_EQ(text, "x");
    text = "..a..";
    trimLeftInPlace(text, ".");
    EXPECT_EQ(text, "a..");
    trimRightInPlace(text, ".");
    EXPECT_EQ(text, "a");
}

// Bytes that do not decode, and four-byte characters, are not in any set and stay.
TEST(Utf8, TrimKeepsWhatDoesNotDecode) {
    EXPECT_EQ(trim(" x" + kEmoji), "x" + kEmoji);
    EXPECT_EQ(trim(" \xFF "), "\xFF");
    EXPECT_EQ(trimRight("a\xC3 "), "a\xC3");
    EXPECT_EQ(trimLeft("\xC3\xAA", "\xC3\xA9"), "\xC3\xAA");  // never half a character
}

TEST(Utf8, FindsMembersByCodePoint) {
    EXPECT_EQ(findFirstOf("a,b;c", ",;"), 1u);
    EXPECT_EQ(findFirstOf("a,b;c", ",;", 2), 3u);
    EXPECT_EQ(findFirstOf("a\xC3\xA4\x62", "\xC3\xA4"), 1u);
    EXPECT_EQ(findFirstOf("\xFF,", ","), 1u);  // the byte after one that does not decode is tested
    EXPECT_EQ(findFirstOf("abc", ""), npos);
    EXPECT_EQ(findFirstOf("abc", "\xFF"), npos);
    EXPECT_EQ(findFirstNotOf("  x", " "), 2u);
    EXPECT_EQ(findFirstNotOf("ab", "", 1), 1u);
    EXPECT_EQ(findFirstNotOf("   ", " "), npos);
    EXPECT_EQ(findLastOf("12:30:45", ":"), 5u);
    EXPECT_EQ(findLastOf(":30", ":"), 0u);
    EXPECT_EQ(findLastOf("abc", ""), npos);
}

TEST(Utf8, ConvertsCaseThroughTheTable) {
    EXPECT_EQ(toUpperCase("Stra\xC3\x9F\x65"), "STRA\xC3\x9F\x45");
    EXPECT_EQ(toLowerCase("\xC3\x84\xC3\x96\xC3\x9C"), "\xC3\xA4\xC3\xB6\xC3\xBC");
    EXPECT_EQ(toLowerCase("UTF-8"), "utf-8");
    EXPECT_EQ(toUpperCase(kSmallJCaron), "J" + kCaron);
    EXPECT_EQ(toLowerCase("J" + kCaron), kSmallJCaron);
    EXPECT_EQ(toLowerCase("j" + kCaron), kSmallJCaron);
    EXPECT_EQ(toUpperCase("\xC4\xB1"), "\xC4\xB1");      // dotless i has no counterpart
    EXPECT_EQ(toLowerCase("\xE1\xBA\x9E"), "\xC3\x9F");  // capital sharp s
    EXPECT_EQ(toUpperCase("\xC3\xBF"), "\xC5\xB8");      // y with diaeresis
    EXPECT_EQ(toUpperCase("\xE4\xB8\x80\x61"),
              "\xE4\xB8\x80\x41");  // beyond the table
}

TEST(Utf8, CaseConversionKeepsBytesThatDoNotDecode) {
    EXPECT_EQ(toUpperCase("a\xFF\x62"), "A\xFF\x42");
    EXPECT_EQ(toLowerCase("A\xC3\x42" + kEmoji), "a\xC3\x62" + kEmoji);
}

TEST(Utf8, RecognisesByteOrderMarks) {
    for (const char* text :
         {"\xEF\xBB\xBF<", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v/", "\xDD\x73\x66\x73"}) {
        EXPECT_TRUE(hasByteOrderMark(text)) << text;
    }
    EXPECT_FALSE(hasByteOrderMark("<?xml"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

}  // namespace
