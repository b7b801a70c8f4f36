#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts of date patterns: dd.MM.yyyy, yyyy-MM-dd'T'HH:mm:ss, MM.yyyy and the like. The letters d, M
// and y stand for day, month and year, H, m and s for hour, minute and second; "'T'" is the letter T.
namespace vindelrules_39_0 {

/// The bytes of the character that starts at byte `position`: its whole UTF-8 sequence, or 1 where none
/// decodes. A separator such as "·" is one character of two bytes.
std::size_t zeichenLaenge(std::string_view text, std::size_t position);

/// The characters that remain of a pattern once "'T'" is read as "T" and every y, d, M, H, m and s is
/// removed, in their order: dd.MM.yyyy has "..", yyyy-MM-dd'T'HH:mm:ss has "--T::".
std::string trennzeichen(std::string_view muster);
/// The same characters, one text each.
std::vector<std::string> trennzeichenListe(std::string_view muster);

/// The first character of the pattern that is not M, d or y, as a one-character text; else the empty text.
std::string dateFormatLetters(std::string_view muster);

/// True when the pattern has a day and a month but no year.
bool fehltJahr(std::string_view muster);

/// "M" or "MM", "d" or "dd": the month and day letters with optional or mandatory leading zeros.
std::string monatMuster(bool nullenOptional);
std::string tagMuster(bool nullenOptional);
/// Every "dd" replaced by "d", then every "MM" by "M".
std::string nullenOptionalMuster(std::string_view muster);
/// Every "d" doubled when the pattern has no "dd", every "M" when it has no "MM".
std::string nullenPflichtMuster(std::string_view muster);

/// The text before the first occurrence of the separator's first character, and the text after it; both the
/// whole text when it does not occur. An empty separator cuts the text in halves (the first has size / 2
/// bytes).
std::pair<std::string, std::string> teileAmTrenner(std::string_view text, std::string_view trenner);

/// Position of "dd", "MM", "yy" or "yyyy" in the pattern, npos when it is not there.
/// Throws std::invalid_argument for any other token.
std::size_t musterPosition(std::string_view muster, std::string_view token);

}  // namespace vindelrules_39_0
