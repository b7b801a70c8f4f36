/*
 * Pins down how UTF-8 text is decoded, measured, cut and written, including bytes that cannot be
 * decoded. utf8NextCodePoint moves a position over one sequence and reports trouble as
 * kUngueltigerCodePoint. Length and substring count code points while the text decodes and bytes
 * otherwise. Both have to choose the same way, or a position worked out with one would cut at the
 * wrong place in the other.
 */
#include "vindelrules/core/text/Utf8.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vindelrules_39_0;

namespace {

// The literal is split before the "e" because a hex escape swallows every hex digit that follows;
// in one piece it would read as \x9Fe.
const std::string kGruesse =
    "Gr\xC3\xBC\xC3\x9F"
    "e";  // five code points in seven bytes

}  // namespace

TEST(Utf8, NextCodePointDecodesAndStopsAtErrors) {
    struct DecodeCase {
        std::string text;
        char16_t codePoint;
        std::size_t positionAfter;
    };
    // On an error the position stays where it was, so a loop that ignores the result would never
    // move on. On success it advances by the length of the sequence, three bytes for E2 82 AC.
    const DecodeCase kCases[] = {
        {"A", u'A', 1},
        {"\xC3\x9F", u'\u00DF', 2},
        {"\xE2\x82\xAC", u'\u20AC', 3},
        {"\xBC", kUngueltigerCodePoint, 0},              // continuation byte where a sequence should start
        {"\xF0\x9F\x98\x80", kUngueltigerCodePoint, 0},  // four-byte sequence
        {"\xE2\x82", kUngueltigerCodePoint, 0},          // would run past the end
        {"\xC3"
         "A",
         kUngueltigerCodePoint, 0},  // no continuation byte
    };
    for (const auto& [text, codePoint, positionAfter] : kCases) {
        std::size_t position = 0;
        EXPECT_EQ(utf8NextCodePoint(position, text), codePoint) << text;
        EXPECT_EQ(position, positionAfter) << text;
    }
    // The end returns the same value as an error, but the position jumps to the largest size_t,
    // which lets the caller tell the two apart.
    std::size_t atEnd = 1;
    EXPECT_EQ(utf8NextCodePoint(atEnd, "A"), kUngueltigerCodePoint);
    EXPECT_EQ(atEnd, std::numeric_limits<std::size_t>::max());
}

TEST(Utf8, SequenceEndingExactlyAtTheEndIsDecoded) {
    // Two-byte letters as the last code point must not read as running past the end.
    EXPECT_EQ(utf8Length("Gro\xC3\x9F"), 4u);
    // Five bytes, four code points: falling back to bytes would give 5 here.
    EXPECT_EQ(utf8Length("Caf\xC3\xA9"), 4u);
}

TEST(Utf8, LengthFallsBackToBytesForUndecodableTexts) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length(kGruesse), 5u);
    EXPECT_EQ(utf8Length("ab\xFF"
                         "c"),
              4u);
    // One byte plus four gives 5, the length in bytes; counted as characters it would be 2.
    EXPECT_EQ(utf8Length("a\xF0\x9F\x98\x80"), 5u);
    EXPECT_EQ(utf8Length("\xEF\xBF\xBF"), 3u);  // U+FFFF reads as an error
}

TEST(Utf8, SubstringCountsCodePoints) {
    EXPECT_EQ(utf8Substring(kGruesse, 1, 3), "r\xC3\xBC\xC3\x9F");
    EXPECT_EQ(utf8Substring(kGruesse, 3, 100),
              "\xC3\x9F"
              "e");
    EXPECT_EQ(utf8Substring(kGruesse, 5, 1), "");
    // A start beyond the end gives an empty text, where std::string::substr would throw.
    EXPECT_EQ(utf8Substring(kGruesse, 9, 1), "");
    EXPECT_EQ(utf8Substring("", 0, 3), "");
    // Start plus count wraps around to 0 here, so the end must not be worked out by plain
    // addition.
    EXPECT_EQ(utf8Substring("abc", 1, std::numeric_limits<std::size_t>::max()), "bc");
}

TEST(Utf8, SubstringOfUndecodableTextCutsBytesLikeLength) {
    const std::string latin1 =
        "Gr\xFC\xDF"
        "e";
    // FC and DF stand for single letters in Latin-1 but do not form valid UTF-8, so all five bytes
    // count singly.
    EXPECT_EQ(utf8Length(latin1), 5u);
    EXPECT_EQ(utf8Substring(latin1, 1, 3), "r\xFC\xDF");
    EXPECT_EQ(utf8Substring(latin1, 4, 10), "e");
    EXPECT_EQ(utf8Substring(latin1, 5, 1), "");
}

TEST(Utf8, AppendWritesOneToThreeBytes) {
    std::string output;
    utf8AppendCodePoint(output, u'A');
    utf8AppendCodePoint(output, u'\u00FC');
    utf8AppendCodePoint(output, u'\u20AC');
    // One, two and three bytes follow each other, which shows that the function appends to the
    // text it is given.
    EXPECT_EQ(output, "A\xC3\xBC\xE2\x82\xAC");
}
