#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vindelrules_39_0 {

/// One digit value per character of a text, in order.
using DigitList = std::vector<std::int32_t>;

/// Digits and capitals are tested by their ASCII range, never through the locale.
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr std::int32_t digitValue(char c) {
    return c - '0';
}

/// The digit list of a text: empty when the text is empty or holds anything but "0" to "9".
DigitList digitsOf(std::string_view text);

/// True when the text has at least one character and holds only "0" to "9".
bool isAllDigits(std::string_view text);

/// A text read strictly as a decimal number: an optional sign, then one or more digits and nothing else.
/// Gives nothing for every other text and for a number outside 64 bits.
std::optional<std::int64_t> readNumber(std::string_view text);

/// Sum of weight times digit over the first `weights.size()` digits; the caller supplies at least as many digits.
std::int64_t weightedSum(const DigitList& digits, const std::vector<std::int32_t>& weights);

/// The smallest multiple of `m` (> 0) that is not below `s`, minus `s`: m * ceil(s / m) - s, for any sign of s.
std::int64_t distanceToNextMultiple(std::int64_t s, std::int64_t m);

}  // namespace vindelrules_39_0
