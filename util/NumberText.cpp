/*
 * Checks, normalises, formats and parses numbers written with a decimal comma. Most normalising
 * functions trim the text, process the part without its sign and put a "-" back through
 * withSignOf, which drops a "+". The German parsers first test the text with isDigits or
 * isDecimalText and answer 0 for what fails, then bring it into the form that the standard
 * conversion reads. Grouping dots fail those tests, so the output of groupThousands for "1234"
 * does not parse back. The functions share no state of their own, but decimal parsing depends on
 * the process's global locale.
 */
#include "util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "util/StringUtils.h"
#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {
namespace {

bool startsWithSign(std::string_view text) {
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

bool allDigits(std::string_view text) {
    // True for the empty text as well, so callers that need a digit must test for emptiness
    // themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The decoded code points of the text that pass keep; positions that do not decode are dropped.
template <typename Keep>
std::string keepCodePoints(std::string_view text, Keep keep) {
    std::string out;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (step.decoded && keep(step.codePoint)) out.append(text.substr(p, step.length));
        // Moves on by the whole step even when nothing was decoded; the loop ends only because a
        // step is at least one byte long.
        p += step.length;
    }
    return out;
}

std::int32_t saturateTo32(long value) {
    // Clamped before the cast, which would otherwise wrap: 3000000000 becomes 2147483647 and not a
    // negative number.
    return static_cast<std::int32_t>(
        std::clamp<long>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The "-" of `trimmed`, if it has one, in front of `body`.
std::string withSignOf(const std::string& trimmed, std::string_view body) {
    // Expects text that is already trimmed, since a blank in front would hide the "-".
    std::string result = startsWith(trimmed, "-") ? "-" : "";
    result += body;
    return result;
}

}  // namespace

bool isDigit(char16_t codePoint) {
    return codePoint >= u'0' && codePoint <= u'9';
}

bool isAsciiLetter(char16_t codePoint) {
    return (codePoint >= u'A' && codePoint <= u'Z') || (codePoint >= u'a' && codePoint <= u'z');
}

bool isAsciiLetterOrDigit(char16_t codePoint) {
    return isAsciiLetter(codePoint) || isDigit(codePoint);
}

std::string stripSign(std::string_view text) {
    std::string trimmed = trim(text);
    // The second trim removes blanks between sign and digits: "- 5" gives "5". Only one sign goes,
    // so "--5" gives "-5".
    return startsWithSign(trimmed) ? trim(std::string_view(trimmed).substr(1)) : trimmed;
}

std::string unsignedPart(std::string_view text) {
    std::string digits = stripSign(text);
    return digits.empty() ? "0" : digits;
}

std::string normalizeSign(std::string_view text) {
    const std::string trimmed = trim(text);
    return withSignOf(trimmed, unsignedPart(trimmed));
}

std::string normalizeNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string rest = stripSign(trimmed);
    // An empty rest is left alone, so "-" stays "-" here, whereas normalizeSign makes it "-0".
    if (!rest.empty() && !isDigit(static_cast<unsigned char>(rest[0]))) rest.insert(rest.begin(), '0');
    return withSignOf(trimmed, rest);
}

std::string padNumber(std::string_view text, std::size_t width) {
    const std::string trimmed = trim(text);
    // Only the part behind the sign is padded, so the width does not include the "-". An empty
    // text counts as "0" and gives zeros throughout.
    return withSignOf(trimmed, padLeft(unsignedPart(trimmed), width, u'0'));
}

std::string normalizeDecimal(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string number = unsignedPart(trimmed);
    if (startsWith(number, "0")) {
        number = trimLeft(number, "0");
        // Trimming may have taken the only integer digit: "000" leaves nothing and "0,50" leaves
        // ",50", and both need one zero back.
        if (number.empty() || number[0] == ',') number.insert(number.begin(), '0');
    }
    return withSignOf(trimmed, number);
}

std::string groupThousands(std::string_view text) {
    if (text.empty()) throw std::out_of_range("Leerer Zahlentext kann nicht gruppiert werden");
    const std::string_view sign = startsWithSign(text) ? text.substr(0, 1) : std::string_view();
    const std::string_view number = text.substr(sign.size());
    // Fewer than three bytes behind the sign can need no dot. The text is taken as it stands, so
    // blanks or dots already in it would be counted like digits.
    if (number.size() < 3) return std::string(text);

    // Grouping runs from the decimal comma leftwards, which in the reversed text is rightwards.
    const std::string reversed = reverse(number);
    const std::size_t comma = reversed.find(',');
    const std::size_t integerStart = comma == std::string::npos ? 0 : comma + 1;
    // The decimals and the comma are copied ungrouped: "1234567,891" reads "198,7654321" in
    // reverse, and counting starts at the 7.
    std::string grouped = reversed.substr(0, integerStart);
    std::size_t count = 0;
    for (std::size_t p = integerStart; p < reversed.size(); ++count) {
        const std::size_t length = detail::stepAt(reversed, p).length;
        // The dot goes in before the fourth, seventh and further digits, not after the third, so
        // "123456" gives "123.456" without a dot in front.
        if (count > 0 && count % 3 == 0) grouped.push_back('.');
        grouped.append(reversed, p, length);
        p += length;
    }
    return std::string(sign) + reverse(grouped);
}

std::string formatFixed(double value, int decimals) {
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    // The classic locale writes "." and no group separators, so the replacement below meets
    // nothing but the decimal point.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << value;
    return replaceAll(out.str(), ".", ",");
}

bool isDigits(std::string_view text) {
    const std::string digits = stripSign(text);
    return !digits.empty() && allDigits(digits);
}

bool isDecimalText(std::string_view text) {
    // Tests the text before its sign is removed, so a lone "-" passes here, though isDigits
    // refuses it.
    if (trim(text).empty()) return false;
    const std::string number = stripSign(text);
    return countChar(number, ',') <= 1 && allDigits(removeAll(number, ","));
}

bool hasTwoDecimals(std::string_view text) {
    const std::string trimmed = trim(text);
    // The size test comes before the subtraction, which would wrap around for shorter texts.
    return isDecimalText(trimmed) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

bool isTrueText(std::string_view text) {
    const std::string lower = toLowerCase(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || text == "1";
}

std::string digitsOnly(std::string_view text) {
    return keepCodePoints(text, isDigit);
}

std::string lettersAndDigits(std::string_view text) {
    return keepCodePoints(text, isAsciiLetterOrDigit);
}

std::string lettersDigitsAndUmlauts(std::string_view text) {
    return keepCodePoints(text, [](char16_t c) {
        return isAsciiLetterOrDigit(c) || std::u16string_view(u"ÄÖÜßäöü").find(c) != std::u16string_view::npos;
    });
}

int digitSum(std::string_view text) {
    int sum = 0;
    for (const char c : text) {
        // Works on bytes: in UTF-8 the bytes of a multi-byte character are never in the range of
        // the digits.
        if (c >= '0' && c <= '9') sum += c - '0';
    }
    return sum;
}

std::string localeDecimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

double parseGermanDecimal(std::string_view text) {
    if (!isDecimalText(text) && !isDigits(text)) return 0;
    // The comma must become the decimal point of the very locale that the stream reads with. " -,5
    // " becomes "-0,5" and, where that point is ".", "-0.5".
    std::istringstream in(replaceAll(normalizeNumber(text), ",", localeDecimalPoint()));
    in.imbue(std::locale());
    double value = 0;
    in >> value;  // a failed read leaves 0, an overflowing one the largest value of its sign
    return value;
}

float parseGermanFloat(std::string_view text) {
    // Narrowing a double beyond the range of float is undefined; such a value becomes infinity.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double value = parseGermanDecimal(text);
    if (value > kLargest) return std::numeric_limits<float>::infinity();
    if (value < -kLargest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t parseGermanInt64(std::string_view text) {
    std::string whole;
    if (isDigits(text)) {
        whole = normalizeSign(text);
    } else if (isDecimalText(text)) {
        // Cuts the decimals off without rounding: "1,99" gives 1 and "-1,99" gives -1.
        whole = normalizeSign(substringBefore(trim(text), ","));
    } else {
        return 0;
    }
    const bool negative = startsWith(whole, "-");
    std::int64_t value = 0;
    // from_chars accepts neither leading blanks nor a "+", which normalizeSign has removed.
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (error == std::errc::result_out_of_range) {
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return error == std::errc() ? value : 0;
}

int parseIntC(const std::string& text) {
    // strtol skips leading blanks and stops at the first character that does not fit, so "12abc"
    // gives 12. It saturates to long itself; the clamp then narrows that to 32 bits.
    return saturateTo32(std::strtol(text.c_str(), nullptr, 10));
}

long parseLongC(const std::string& text) {
    return saturateTo32(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace tavo::util
