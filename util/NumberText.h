#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers written as text in the German manner: digits, an optional sign, "," as decimal separator
// and "." between groups of three digits. Wherever these functions trim, they trim the default set
// " \t\r\n". Apart from groupThousands, none of them fails on any text.

namespace tavo::util {

/// "0" to "9".
bool isDigit(char16_t codePoint);
/// "A" to "Z" and "a" to "z".
bool isAsciiLetter(char16_t codePoint);
bool isAsciiLetterOrDigit(char16_t codePoint);

/// The trimmed text without one leading "+" or "-", trimmed again.
std::string stripSign(std::string_view text);
/// stripSign of the text, "0" when that is empty.
std::string unsignedPart(std::string_view text);
/// A leading "-" of the trimmed text, if any, followed by unsignedPart: " +7" gives "7".
std::string normalizeSign(std::string_view text);
/// Trimmed, a leading "-" kept and a "+" dropped, "0" put in front of a rest that does not begin
/// with a digit: " -,5 " gives "-0,5".
std::string normalizeNumber(std::string_view text);

/// The sign ("-" only) and the digits zero-padded to width code points; a longer text is not cut:
/// "-7" to 3 gives "-007".
std::string padNumber(std::string_view text, std::size_t width);
/// The number without blanks, "+" and needless leading zeros: " -007,50 " gives "-7,50".
std::string normalizeDecimal(std::string_view text);
/// The integer part grouped by "." every three digits: "1234567,891" gives "1.234.567,891".
/// Throws std::out_of_range for the empty text.
std::string groupThousands(std::string_view text);
/// A double in fixed notation with the given number of decimals and "," as separator.
std::string formatFixed(double value, int decimals);

/// An optionally signed whole number: "-12" and " 7 ", not "-" or "1,5".
bool isDigits(std::string_view text);
/// After trimming and stripSign only digits and at most one ","; false when empty after trimming.
bool isDecimalText(std::string_view text);
/// isDecimalText, with "," at the third byte from the end of the trimmed text.
bool hasTwoDecimals(std::string_view text);
/// The lower-cased text is "true", "yes", "ja" or "ok", or the text is "1".
bool isTrueText(std::string_view text);

/// Only the digits: "DE 123/456" gives "123456".
std::string digitsOnly(std::string_view text);
/// Only ASCII letters and digits.
std::string lettersAndDigits(std::string_view text);
/// Only ASCII letters and digits and "Ä", "Ö", "Ü", "ß", "ä", "ö", "ü".
std::string lettersDigitsAndUmlauts(std::string_view text);
/// The sum of the values of the digits in the text.
int digitSum(std::string_view text);

/// The decimal point of the process's global locale, as a text of one character.
std::string localeDecimalPoint();
/// The value of a whole number or decimal text (else 0), read in the process's global locale.
double parseGermanDecimal(std::string_view text);
/// parseGermanDecimal as float; a value beyond the range of float gives the infinity of its sign.
float parseGermanFloat(std::string_view text);
/// The whole number, or the part before "," of a decimal text (else 0); saturated to 64 bits.
std::int64_t parseGermanInt64(std::string_view text);
/// The leading number of the text after blanks, 0 when there is none; saturated to 32 bits.
int parseIntC(const std::string& text);
/// As parseIntC: the range is 32 bits whatever the width of long.
long parseLongC(const std::string& text);

}  // namespace tavo::util
