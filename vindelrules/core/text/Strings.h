#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Byte-string functions of the rule runtime. Texts hold UTF-8 but these functions look at bytes only;
// none changes its input, none throws (apart from exhausted memory), and nothing depends on the locale.
namespace vindelrules_39_0 {

/// The characters trimmed when no set is given.
inline constexpr std::string_view kStandardTrimZeichen = " \t\r\n";

/// Number of bytes equal to `zeichen`.
std::size_t countChar(std::string_view text, char zeichen);

/// False when the text is shorter than the prefix or suffix; else whether its first or last bytes equal it.
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

/// Whether the first or last byte is a blank or a tab; false for the empty text.
bool startsWithBlank(std::string_view text);
bool endsWithBlank(std::string_view text);

/// True for the empty text and for a text made only of blanks, tabs, line feeds and carriage returns.
bool isBlank(std::string_view text);

/// True for the empty text and for exactly "null"; "NULL" or " null" are not empty.
bool isNullOrEmpty(std::string_view text);

/// The text without the bytes of `set` at both ends, or at one end.
std::string trimString(std::string_view text, std::string_view set = kStandardTrimZeichen);
std::string trimLeft(std::string_view text, std::string_view set = kStandardTrimZeichen);
std::string trimRight(std::string_view text, std::string_view set = kStandardTrimZeichen);

/// Appends the parts between separators to `parts` (which is not cleared). Every separator ends a part,
/// empty or not, and a trailing separator adds one more empty part: "a,,b" gives a, "", b; "," gives
/// "", ""; the empty text gives one empty part.
void splitString(std::string_view text, char separator, std::vector<std::string>& parts);

/// The elements in order with the separator between neighbours; the empty list gives the empty text.
std::string joinStrings(const std::vector<std::string>& parts, std::string_view separator);
std::string joinStringsByChar(const std::vector<std::string>& parts, char separator);

/// Every occurrence of `zeichen` replaced by `ersatz`.
std::string replaceCharacters(std::string_view text, char zeichen, char ersatz);

/// Every byte that belongs to `set` replaced by the text `ersatz`; other bytes kept.
std::string replaceCharsInSet(std::string_view text, std::string_view set, std::string_view ersatz);

/// Every occurrence of `suche` replaced, left to right without overlap. An empty `suche` changes nothing.
std::string replaceAllCopy(std::string_view text, std::string_view suche, std::string_view ersatz);

/// A text of two or more bytes without its first and last byte; the empty text otherwise.
std::string stripFirstAndLast(std::string_view text);

/// Base-10 number at the start of the text: leading white space skipped, an optional sign, then digits up
/// to the first other byte; 0 when no digit follows. A value beyond the 32-bit range gives the nearest bound.
std::int32_t parseLong(std::string_view text);

}  // namespace vindelrules_39_0
