#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code points of the Basic Multilingual Plane in UTF-8 texts: sequences of one to three bytes. Length
// limits of field formats and the substring built-in count in these units.
namespace vindelrules_39_0 {

/// Returned where no code point can be decoded. A correctly encoded U+FFFF reads the same.
inline constexpr char16_t kUngueltigerCodePoint = 0xFFFF;

/// Decodes the code point that starts at byte `position` and moves `position` past it.
/// At or past the end, `position` becomes the largest `std::size_t` and the result is kUngueltigerCodePoint.
/// A continuation byte, a lead byte of four or more bytes, a sequence that would run past the end or a
/// missing continuation byte gives kUngueltigerCodePoint and leaves `position` where it was.
/// Overlong forms and surrogates are decoded as they stand.
char16_t utf8NextCodePoint(std::size_t& position, std::string_view text);

/// Number of code points; the number of bytes when the text does not decode throughout.
std::size_t utf8Length(std::string_view text);

/// At most `count` code points from code point `start` on; a text that does not decode throughout is cut
/// by bytes instead, as `utf8Length` counts it. A start at or past the end gives the empty text.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);

/// Appends the one to three bytes of `codePoint`.
void utf8AppendCodePoint(std::string& output, char16_t codePoint);

}  // namespace vindelrules_39_0
