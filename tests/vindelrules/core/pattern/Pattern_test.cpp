/*
 * Exercises the regular expression wrapper on PCRE2: Pattern holds a compiled expression,
 * PatternMatcher runs it over one subject, and getCachedPattern shares compiled patterns by text.
 * The tests fix the dialect, meaning whole-subject matching, line feed as the sole line end, ASCII
 * classes and UTF-8 characters. They also fix that bad pattern text throws, whereas an unusable
 * subject or an exhausted match limit simply counts as no match.
 */
#include "vindelrules/core/pattern/Pattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "vindelrules/core/pattern/PatternCache.h"
#include "vindelrules/core/pattern/PatternMatcher.h"
#include "vindelrules/core/pattern/Pcre2.h"

using namespace vindelrules_39_0;

namespace {

bool wholeMatch(const Pattern& pattern, const std::string& subject) {
    return PatternMatcher(pattern, subject).matches();
}

// A field format of a free-text field: a five-digit number alone, or followed by five parts of up to 85
// characters, each after an asterisk.
const std::string kFiveParts = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))";

}  // namespace

TEST(Pattern, MatchesTheWholeSubjectOnly) {
    const Pattern year("[0-9]{4}");
    struct MatchCase {
        const char* subject;
        bool matches;
    };
    // The case with a trailing line feed matters because a plain $ in PCRE2 also matches before a
    // final newline; a whole match must not let it through.
    const MatchCase kCases[] = {{"2021", true}, {"20210", false}, {" 2021", false}, {"2021\n", false}, {"", false}};
    for (const auto& [subject, matches] : kCases) EXPECT_EQ(wholeMatch(year, subject), matches) << subject;
}

TEST(Pattern, OnlyLineFeedEndsALine) {
    const Pattern lines("(?m)a$\nb");
    EXPECT_TRUE(wholeMatch(lines, "a\nb"));
    // With (?m) the $ needs a line end right after the "a". A carriage return is not one, so the
    // pattern fails even though its remaining characters fit.
    const Pattern beforeCarriageReturn("(?m)a$\r\nb");
    EXPECT_FALSE(wholeMatch(beforeCarriageReturn, "a\r\nb"));
    const Pattern anyButLineFeed("a.b");
    EXPECT_TRUE(wholeMatch(anyButLineFeed, "a\rb"));
    EXPECT_FALSE(wholeMatch(anyButLineFeed, "a\nb"));
}

TEST(Pattern, ClassesStayAsciiAndCodePointsAreCharacters) {
    const Pattern word("\\w+");
    EXPECT_TRUE(wholeMatch(word, "Gross"));
    // The last two bytes encode one non-ASCII letter, which \w does not accept.
    EXPECT_FALSE(wholeMatch(word, "Gro\xC3\x9F"));
    const Pattern fourCharacters(".{4}");
    // Five bytes but four code points, and the dot counts code points.
    EXPECT_TRUE(wholeMatch(fourCharacters, "Gro\xC3\x9F"));
}

TEST(Pattern, CallerOptionsAreAdded) {
    const Pattern caseless("abc", PCRE2_CASELESS);
    EXPECT_TRUE(wholeMatch(caseless, "ABC"));
    EXPECT_FALSE(wholeMatch(caseless, "ABCD"));
}

TEST(Pattern, InvalidTextThrowsWithoutTheLibraryDiagnosis) {
    try {
        Pattern broken("[0-9");
        FAIL() << "compiled";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern [0-9 nicht valide");
    }
    EXPECT_THROW(Pattern("\xC3("), std::runtime_error);  // not UTF-8
}

TEST(Pattern, CopiesAreIndependentAndReleaseIsIdempotent) {
    Pattern original("a+");
    const Pattern copy = original.clone();
    // Releasing the original twice is harmless, and the clone keeps its own compiled expression. A
    // released pattern can still be asked and matches nothing.
    original.release();
    original.release();
    EXPECT_TRUE(original.isReleased());
    EXPECT_TRUE(wholeMatch(copy, "aaa"));
    EXPECT_FALSE(wholeMatch(original, "aaa"));

    // The released state travels with a move, and assigning a live pattern makes the object usable
    // again.
    Pattern moved(std::move(original));
    EXPECT_TRUE(moved.isReleased());
    moved = copy;
    EXPECT_TRUE(wholeMatch(moved, "a"));
}

TEST(PatternMatcher, GroupsOfTheLastMatch) {
    const Pattern pattern("(a)(b)?");
    const std::string subject = "a";
    PatternMatcher matcher(pattern, subject);
    // Group 0, the whole match, is included in the count.
    EXPECT_EQ(matcher.groupCount(), 3u);
    ASSERT_TRUE(matcher.matches());
    EXPECT_EQ(matcher.group(0), "a");
    EXPECT_EQ(matcher.group(1), "a");
    // Group 2 took no part in the match and group 5 does not exist; both read as empty text.
    EXPECT_EQ(matcher.group(2), "");
    EXPECT_EQ(matcher.group(5), "");
}

TEST(PatternMatcher, GroupsAreEmptyAfterAFailedSearch) {
    const Pattern pattern("([0-9]+)");
    const std::string subject = "12";
    PatternMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(matcher.group(1), "12");
    // The second search starts behind "12" and finds no more digits. The failure clears the groups
    // of the earlier success.
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ(matcher.group(0), "");
    EXPECT_EQ(matcher.group(1), "");
}

TEST(PatternMatcher, RepeatedFindEndsAfterAnEmptyMatch) {
    const Pattern pattern("a*");
    const std::string subject = "aa";
    PatternMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(matcher.group(0), "aa");
    // The first find takes both letters, the second matches nothing at the end, offset 2. A third
    // must fail, or a loop over find would never end on this pattern. The closing matches() tests
    // the whole subject again, regardless of where find stopped.
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(matcher.matchStart(), 2u);
    EXPECT_EQ(matcher.group(0), "");
    EXPECT_FALSE(matcher.find());
    EXPECT_TRUE(matcher.matches());
}

TEST(PatternMatcher, InvalidUtf8SubjectIsNoMatch) {
    const Pattern anything(".*");
    // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part
    // of the preceding escape.
    EXPECT_FALSE(wholeMatch(anything,
                            "Gr\xFC\xDF"
                            "e"));
}

TEST(PatternMatcher, ExceededMatchLimitIsNoMatch) {
    const Pattern fiveParts(kFiveParts);
    const std::string valid = "12345*Name*Bezeichnung*0511*123456*Mandant";
    EXPECT_TRUE(PatternMatcher(fiveParts, valid).matches());
    // The third argument caps the matching effort. A limit of 1 turns a subject that fits into no
    // match.
    EXPECT_FALSE(PatternMatcher(fiveParts, valid, 1).matches());

    // The pattern accepts at most 5 + 5 * 86 = 435 characters and this subject has 505. Each
    // asterisk can be a separator or content, so the possible splits multiply with every part.
    const std::string asterisks = "12345" + std::string(500, '*');
    PatternMatcher matcher(fiveParts, asterisks);
    EXPECT_FALSE(matcher.matches());
    EXPECT_EQ(matcher.group(0), "");
}

TEST(PatternMatcher, SearchesThatOutgrowTheMatchersOwnRoomStillAnswer) {
    std::string manyGroups;
    for (int i = 0; i < 200; ++i) manyGroups += "(a)";
    std::string alternating;
    for (int i = 0; i < 2000; ++i) alternating += "ab";
    struct Case {
        std::string pattern;
        std::string subject;
        bool matches;
    };
    // Deep backtracking needs far more frames, and two hundred groups make each frame large.
    const Case kCases[] = {{"(?:a|b)*c", alternating + "c", true},
                           {"(?:a|b)*c", alternating, false},
                           {manyGroups, std::string(200, 'a'), true},
                           {manyGroups, std::string(199, 'a'), false}};
    for (const auto& [text, subject, matches] : kCases) {
        const Pattern pattern(text);
        PatternMatcher matcher(pattern, subject);
        // Shortens the pattern in the message, since the one with two hundred groups is 600
        // characters long.
        EXPECT_EQ(matcher.matches(), matches) << text.substr(0, 12) << " on " << subject.size() << " bytes";
        EXPECT_EQ(matcher.group(0).size(), matches ? subject.size() : 0u);
    }
}

TEST(PatternCache, GivesOnePatternPerText) {
    const Pattern& first = getCachedPattern("[A-Z]{2}[0-9]+");
    // Equal text must yield the same object, so the addresses are compared.
    const Pattern& second = getCachedPattern("[A-Z]{2}[0-9]+");
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(wholeMatch(first, "DE123"));
}

TEST(PatternCache, InvalidTextThrowsEveryTime) {
    EXPECT_THROW(getCachedPattern("(unclosed"), std::runtime_error);
    // The second request must fail like the first; a failed compilation leaves no usable entry
    // behind.
    EXPECT_THROW(getCachedPattern("(unclosed"), std::runtime_error);
}
