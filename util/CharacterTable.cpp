/*
 * Looks characters up in the constant table and checks UTF-8 text against it. The text checks
 * split the input with stepAt and judge each code point by its entry; bytes that do not decode
 * fail. The strict check asks for the allowed flag, the loose one accepts each known character and
 * two combining marks after certain letters.
 */
#include "util/CharacterTable.h"

#include <algorithm>
#include <iostream>
#include <string_view>

#include "util/Utf8Step.h"

namespace tavo::util {
namespace {

// Serves both as an index and as a code point: below it the two are equal, from it on the entries
// must be searched.
constexpr std::size_t kFirstOrderedEntry = 0x200;
constexpr char16_t kNoCharacter = 0xFFFF;
constexpr char16_t kLastTableCodePoint = 0x20AC;
constexpr char16_t kCombiningCircumflex = 0x0302;
constexpr char16_t kCombiningCaron = 0x030C;

bool isLineBreak(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

bool takesCircumflex(char16_t base) {
    return std::u16string_view(u"DLMNdlmn").find(base) != std::u16string_view::npos;
}

// Not strict: every known character passes, and each of the two combining marks directly after a
// letter that the table has no precomposed form of.
bool passesLoosely(char16_t c, char16_t previous) {
    if (c == kCombiningCircumflex) return takesCircumflex(previous);
    // This pair is what toUpperCase makes of U+01F0.
    if (c == kCombiningCaron) return previous == u'J';
    return c <= kLastTableCodePoint && characterInfo(c).codePoint != kNoCharacter;
}

bool passesStrictly(char16_t c) {
    return c <= kLastTableCodePoint && characterInfo(c).allowed;
}

}  // namespace

const CharacterInfo& characterInfo(char16_t codePoint) {
    if (codePoint < kFirstOrderedEntry) return characterTable[codePoint];
    // The ordered part ends with the entry of no character, whose codePoint 0xFFFF is the largest.
    const auto first = characterTable.begin() + kFirstOrderedEntry;
    // The closing entry is left out of the search, so a miss past the last character lands on it
    // and can still be dereferenced. U+0200 lands on U+0218, does not match and yields the closing
    // entry.
    const auto found = std::lower_bound(first, characterTable.end() - 1, codePoint,
                                        [](const CharacterInfo& info, char16_t c) { return info.codePoint < c; });
    return found->codePoint == codePoint ? *found : characterTable.back();
}

std::size_t firstNotAllowed(std::string_view text, bool skipLineBreaks) {
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        // Advancing before the checks makes the result the position after the offender: for "a"
        // and U+00A9 it is 3, where isAllowedText reports 1.
        p += step.length;
        if (step.decoded && skipLineBreaks && isLineBreak(step.codePoint)) continue;
        if (!step.decoded || !passesStrictly(step.codePoint)) return p;
    }
    return std::string_view::npos;
}

bool isAllowedText(std::string_view text, bool strict, std::size_t& failurePosition) {
    failurePosition = std::string_view::npos;
    // No letter precedes the start, so a combining mark there fails.
    char16_t previous = 0;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        const bool passes =
            step.decoded && (strict ? passesStrictly(step.codePoint) : passesLoosely(step.codePoint, previous));
        if (!passes) {
            failurePosition = p;
            return false;
        }
        // A base letter with its combining mark counts as the base letter.
        if (step.codePoint != kCombiningCircumflex && step.codePoint != kCombiningCaron) previous = step.codePoint;
        p += step.length;
    }
    return true;
}

bool isAllowedText(std::string_view text, bool strict) {
    std::size_t failurePosition = 0;
    return isAllowedText(text, strict, failurePosition);
}

void dumpCharacterTable(std::ostream& out) {
    for (const CharacterInfo& info : characterTable) {
        if (info.codePoint == kNoCharacter) continue;
        // The casts make the stream print numbers instead of characters, and std::dec must follow
        // each hexadecimal value to keep the other columns decimal.
        out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(info.codePoint) << std::dec << " category "
            << info.category << " subCategory " << info.subCategory << " latin9 " << info.latin9Code << " allowed "
            << info.allowed << " counterpart U+" << std::hex << static_cast<unsigned>(info.caseCounterpart) << std::dec
            << '\n';
    }
}

void dumpCharacterTable() {
    dumpCharacterTable(std::cout);
}

}  // namespace tavo::util
