#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

// The characters that the library knows: Latin letters, digits, punctuation and symbols from
// U+0000 to U+20AC, each with its class, its ISO 8859-15 byte, whether it belongs to the narrower
// allowed set (the printable characters of ISO 8859-15 without U+00A0, U+00A9, U+00AD, U+00B6 and
// U+00B7), and its case counterpart.

namespace tavo::util {

/// Classes of a character, after its Unicode general category (given after each name).
namespace charclass {
// category
inline constexpr std::int32_t kControl = 0;      // Cc
inline constexpr std::int32_t kNumber = 2;       // Nd, No
inline constexpr std::int32_t kPunctuation = 4;  // P*, but U+00A7 and U+00B6
inline constexpr std::int32_t kLetter = 5;       // Lu, Ll, and U+00AA and U+00BA
inline constexpr std::int32_t kSymbol = 8;       // S*, and U+00A7 and U+00B6
inline constexpr std::int32_t kSpace = 14;       // Zs
// subCategory
inline constexpr std::int32_t kPlain = 0;              // No, Po, So
inline constexpr std::int32_t kControlCharacter = 1;   // Cc
inline constexpr std::int32_t kDecimalDigit = 3;       // Nd
inline constexpr std::int32_t kUpperCase = 6;          // Lu
inline constexpr std::int32_t kLowerCase = 7;          // Ll, and U+00AA and U+00BA
inline constexpr std::int32_t kModifierSymbol = 9;     // Sk
inline constexpr std::int32_t kMathSymbol = 10;        // Sm
inline constexpr std::int32_t kInitialQuote = 11;      // Pi
inline constexpr std::int32_t kFinalQuote = 12;        // Pf
inline constexpr std::int32_t kCurrencySymbol = 13;    // Sc
inline constexpr std::int32_t kSpaceSeparator = 15;    // Zs
inline constexpr std::int32_t kOpenPunctuation = 16;   // Ps
inline constexpr std::int32_t kClosePunctuation = 17;  // Pe
inline constexpr std::int32_t kDash = 18;              // Pd
inline constexpr std::int32_t kConnector = 19;         // Pc
// category and subCategory of an entry that describes no character
inline constexpr std::int32_t kNone = 20;
}  // namespace charclass

/// One entry of the table. An entry that describes no character has codePoint 0xFFFF and
/// category and subCategory charclass::kNone.
struct CharacterInfo {
    char16_t codePoint;
    std::int32_t category;
    std::int32_t subCategory;
    std::uint16_t latin9Code;  // 0 when ISO 8859-15 has no byte for the character
    bool allowed;
    char16_t caseCounterpart;  // lower case of an upper-case letter and the reverse; 0 for none
};

inline constexpr std::size_t kCharacterTableSize = 650;

/// Entries 0 to 511 stand at the index of their code point (U+0000 to U+01FF); then come the known
/// characters above U+01FF in ascending order, ended by an entry that describes no character.
extern const std::array<CharacterInfo, kCharacterTableSize> characterTable;

/// The entry of the code point; one whose codePoint is 0xFFFF when the character is unknown.
const CharacterInfo& characterInfo(char16_t codePoint);

/// The byte position just after the first code point that is not allowed; npos when there is none.
/// With skipLineBreaks, tab, line feed and carriage return are passed over.
std::size_t firstNotAllowed(std::string_view text, bool skipLineBreaks);

/// Whether the text keeps to the table. Strict: every code point is allowed. Not strict: every code
/// point is known, and a combining circumflex (U+0302) may follow "D", "L", "M", "N", "d", "l",
/// "m" or "n", a combining caron (U+030C) may follow "J".
bool isAllowedText(std::string_view text, bool strict);
/// As above; failurePosition receives the byte position where the first offending code point
/// starts, npos when the text passes.
bool isAllowedText(std::string_view text, bool strict, std::size_t& failurePosition);

/// Writes the table, one known character a line; a debugging aid.
void dumpCharacterTable(std::ostream& out);
/// dumpCharacterTable on the standard output.
void dumpCharacterTable();

}  // namespace tavo::util
