#include "util/CharacterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

using namespace tavo::util;

constexpr char16_t kNoCharacter = 0xFFFF;

TEST(CharacterTable, DescribesCharacters) {
    struct Case {
        char16_t codePoint;
        std::int32_t category, subCategory;
        std::uint16_t latin9Code;
        bool allowed;
        char16_t caseCounterpart;
    };
    const Case kCases[] = {
        {u'A', 5, 6, 65, true, u'a'},     {u'z', 5, 7, 122, true, u'Z'},     {u'7', 2, 3, 55, true, 0},
        {u'\t', 0, 1, 9, false, 0},       {u' ', 14, 15, 32, true, 0},       {u'-', 4, 18, 45, true, 0},
        {u'(', 4, 16, 40, true, 0},       {u'_', 4, 19, 95, true, 0},        {0x20AC, 8, 13, 164, true, 0},
        {0x00A4, 8, 13, 0, false, 0},     {0x0160, 5, 6, 166, true, 0x0161}, {0x00A7, 8, 0, 167, true, 0},
        {0x00B6, 8, 0, 182, false, 0},    {0x00AA, 5, 7, 170, true, 0},      {0x00AB, 4, 11, 171, true, 0},
        {0x00B2, 2, 0, 178, true, 0},     {0x00D7, 8, 10, 215, true, 0},     {0x00B4, 8, 9, 0, false, 0},
        {0x00B5, 5, 7, 181, true, 0},     {0x00DF, 5, 7, 223, true, 0},      {0x00FF, 5, 7, 255, true, 0x0178},
        {0x0130, 5, 6, 0, false, 0},      {0x0131, 5, 7, 0, false, 0},       {0x0149, 5, 7, 0, false, 0},
        {0x01F0, 5, 7, 0, false, 0},      {0x1E9E, 5, 6, 0, false, 0x00DF},  {0x0259, 5, 7, 0, false, 0x018F},
        {0x0292, 5, 7, 0, false, 0x01B7}, {0x1EAC, 5, 6, 0, false, 0},       {0x1EF9, 5, 7, 0, false, 0x1EF8},
    };
    for (const Case& c : kCases) {
        const CharacterInfo& info = characterInfo(c.codePoint);
        SCOPED_TRACE(static_cast<int>(c.codePoint));
        EXPECT_EQ(info.codePoint, c.codePoint);
        EXPECT_EQ(info.category, c.category);
        EXPECT_EQ(info.subCategory, c.subCategory);
        EXPECT_EQ(info.latin9Code, c.latin9Code);
        EXPECT_EQ(info.allowed, c.allowed);
        EXPECT_EQ(info.caseCounterpart, c.caseCounterpart);
    }
}

TEST(CharacterTable, HasTheSizesOfItsRepertoire) {
    int known = 0, allowed = 0;
    for (const CharacterInfo& info : characterTable) {
        known += info.codePoint != kNoCharacter ? 1 : 0;
        allowed += info.allowed ? 1 : 0;
    }
    EXPECT_EQ(known, 481);
    EXPECT_EQ(allowed, 186);
    EXPECT_EQ(characterTable[0x100].codePoint, 0x0100);
    EXPECT_EQ(characterTable[512].codePoint, 0x0218);
    EXPECT_EQ(characterTable.back().codePoint, kNoCharacter);
}

TEST(CharacterTable, UnknownCharactersHaveNoEntry) {
    for (const char16_t c : {char16_t{0x1EAD}, char16_t{0x4E00}, char16_t{0x0000}, char16_t{0x00A0}, char16_t{0x0200},
                             char16_t{0x20AB}, char16_t{0xFFFF}}) {
        const CharacterInfo& info = characterInfo(c);
        EXPECT_EQ(info.codePoint, kNoCharacter) << static_cast<int>(c);
        EXPECT_EQ(info.category, charclass::kNone);
        EXPECT_FALSE(info.allowed);
    }
}

TEST(CharacterTable, ChecksTextsLoosely) {
    struct Case {
        std::string text;
        bool passes;
        std::size_t failure;
    };
    const Case kCases[] = {
        {"", true, std::string::npos},
        {"N\xCC\x82", true, std::string::npos},
        {"J\xCC\x8C\x61", true, std::string::npos},
        {"j\xCC\x8C", false, 1},
        {"a\xCC\x82", false, 1},
        {"\xC5\x81\xE1\xBB\xB9", true, std::string::npos},  // known, though not allowed
        {"ab\xE4\xB8\x80", false, 2},
        {"a\xFF", false, 1},
    };
    for (const auto& [text, passes, failure] : kCases) {
        std::size_t position = 0;
        EXPECT_EQ(isAllowedText(text, false, position), passes) << text;
        EXPECT_EQ(position, failure) << text;
    }
}

TEST(CharacterTable, ChecksTextsStrictly) {
    std::size_t position = 0;
    EXPECT_TRUE(isAllowedText("M\xC3\xBCller \xE2\x82\xAC", true, position));
    EXPECT_EQ(position, std::string::npos);
    EXPECT_FALSE(isAllowedText("Mo\xC5\x81\x61", true, position));
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(isAllowedText("N\xCC\x82", true));
    EXPECT_FALSE(isAllowedText("a\tb", true));
}

TEST(CharacterTable, FindsTheFirstCharacterNotAllowed) {
    EXPECT_EQ(firstNotAllowed("ab\ncd", true), std::string::npos);
    EXPECT_EQ(firstNotAllowed("ab\ncd", false), 3u);
    EXPECT_EQ(firstNotAllowed("a\xC2\xA4", false), 3u);
    EXPECT_EQ(firstNotAllowed("", false), std::string::npos);
}

TEST(CharacterTable, DumpsKnownCharacters) {
    std::ostringstream out;
    dumpCharacterTable(out);
    const std::string dump = out.str();
    EXPECT_NE(dump.find("U+20AC"), std::string::npos);
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 481);
}

}  // namespace
