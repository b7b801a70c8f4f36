#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// UTF-8 text counted in code points of 16 bits.
//
// Only sequences of one to three bytes (U+0000 to U+FFFF) decode. The cuts, trims, searches and
// case conversions still keep every byte: a complete four-byte sequence counts as one position,
// and so does each byte that starts no decodable sequence (a stray continuation byte, a broken
// sequence). Such a position is never a member of a character set, is never case-converted and is
// passed through byte for byte. A set argument is a text whose decodable code points are its
// members.
//
// Byte positions are std::size_t; npos means "no position".

namespace tavo::util {

inline constexpr std::size_t npos = std::string::npos;

/// The code point that nextCodePoint reports for a position that does not decode.
inline constexpr char16_t kUndecodable = 0xFFFF;

/// Blank, tab, carriage return and line feed.
inline constexpr std::string_view kDefaultTrimSet = " \t\r\n";

/// Decodes the code point at position and moves position past it. A position that does not decode
/// gives kUndecodable and moves one byte on; at or past the end it gives kUndecodable and npos.
/// Overlong forms and surrogate values are not refused.
char16_t nextCodePoint(std::size_t& position, std::string_view text);

/// Writes the one to three UTF-8 bytes of the code point.
void appendCodePoint(std::ostream& out, char16_t codePoint);
void appendCodePoint(std::string& out, char16_t codePoint);

/// True when the text consists of complete one- to three-byte sequences; the empty text is valid.
bool isValidUtf8(std::string_view text);

/// The number of code points; the number of bytes when any position does not decode.
std::size_t codePointLength(std::string_view text);

/// The position just after the character that starts at position, never past the end of the text;
/// npos when position is at or past the end.
std::size_t charEnd(std::string_view text, std::size_t position);

/// The start of the character that ends at end (npos: at the end of the text); npos for an end of 0.
std::size_t lastCharStart(std::string_view text, std::size_t end = npos);

/// True when the C string starts with a byte-order mark of UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC.
bool hasByteOrderMark(const char* text);

// Cuts and padding, by positions as described above.

/// The first n positions (all when fewer).
std::string leftChars(std::string_view text, std::size_t n);
/// The last n positions (all when fewer).
std::string rightChars(std::string_view text, std::size_t n);
/// All but the first n positions; empty when the text has n or fewer.
std::string dropLeftChars(std::string_view text, std::size_t n);
/// All but the last n positions; empty when the text has n or fewer.
std::string dropRightChars(std::string_view text, std::size_t n);
/// The positions in reverse order; a combining circumflex (U+0302) or caron (U+030C) stays behind
/// its base letter.
std::string reverse(std::string_view text);
/// Fill code points in front until the text has width code points (codePointLength).
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
/// Fill code points behind until the text has width code points (codePointLength).
std::string padRight(std::string_view text, std::size_t width, char16_t fill);

// Trimming and searching by code points.

/// The text without leading and trailing members of the set.
std::string trim(std::string_view text, std::string_view set = kDefaultTrimSet);
std::string trimLeft(std::string_view text, std::string_view set = kDefaultTrimSet);
std::string trimRight(std::string_view text, std::string_view set = kDefaultTrimSet);
void trimInPlace(std::string& text, std::string_view set = kDefaultTrimSet);
void trimLeftInPlace(std::string& text, std::string_view set = kDefaultTrimSet);
void trimRightInPlace(std::string& text, std::string_view set = kDefaultTrimSet);

/// The position of the first member of the set at or after start; npos when none, or when the set
/// is empty or not valid UTF-8.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// The position of the first position at or after start that is no member of the set; npos when
/// none, or when the set is not valid UTF-8.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// The position of the last member of the set; npos when none, or when the set is empty or not
/// valid UTF-8.
std::size_t findLastOf(std::string_view text, std::string_view set);

// Case conversion through the character table; code points above U+20AC stay as they are.

/// Letters of the table to lower case; "J" or "j" followed by U+030C becomes U+01F0.
std::string toLowerCase(std::string_view text);
/// Letters of the table to upper case; U+01F0 becomes "J" followed by U+030C. "ß" has no upper case.
std::string toUpperCase(std::string_view text);

}  // namespace tavo::util
