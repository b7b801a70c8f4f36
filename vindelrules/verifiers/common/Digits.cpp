#include "vindelrules/verifiers/common/Digits.h"

#include <charconv>

namespace vindelrules_39_0 {

DigitList digitsOf(std::string_view text) {
    DigitList digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (!isAsciiDigit(c)) return {};
        digits.push_back(digitValue(c));
    }
    return digits;
}

bool isAllDigits(std::string_view text) {
    return !text.empty() && !digitsOf(text).empty();
}

std::optional<std::int64_t> readNumber(std::string_view text) {
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isAllDigits(text)) return std::nullopt;
    // Read the magnitude as unsigned so that the most negative 64-bit number still reads.
    std::uint64_t betrag = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), betrag);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t kMaxPositiv = static_cast<std::uint64_t>(INT64_MAX);
    if (!negativ) {
        if (betrag > kMaxPositiv) return std::nullopt;
        return static_cast<std::int64_t>(betrag);
    }
    if (betrag > kMaxPositiv + 1) return std::nullopt;
    return betrag == kMaxPositiv + 1 ? INT64_MIN : -static_cast<std::int64_t>(betrag);
}

std::int64_t weightedSum(const DigitList& digits, const std::vector<std::int32_t>& weights) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += static_cast<std::int64_t>(weights[i]) * digits.at(i);
    return sum;
}

std::int64_t distanceToNextMultiple(std::int64_t s, std::int64_t m) {
    const std::int64_t rest = ((s % m) + m) % m;
    return rest == 0 ? 0 : m - rest;
}

}  // namespace vindelrules_39_0
