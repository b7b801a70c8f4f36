#include "vindelrules/verifiers/common/CheckDigit.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

[[noreturn]] void throwFehlerhafterWert(std::string_view wert) {
    throw std::invalid_argument("Der uebergebene Wert '" + std::string(wert) + "' ist fehlerhaft.");
}

}  // namespace

std::int32_t iso7064Mod11_10(const DigitList& digits) {
    std::int32_t p = 10;
    for (const std::int32_t d : digits) {
        std::int32_t s = (p + d) % 10;
        if (s == 0) s = 10;
        p = (2 * s) % 11;
    }
    return p == 1 ? 0 : 11 - p;
}

std::string computeCheckDigit(std::string_view digitText) {
    const DigitList digits = digitsOf(digitText);
    if (digits.empty()) throwFehlerhafterWert(digitText);
    return std::to_string(iso7064Mod11_10(digits));
}

bool checkDigitMatches(std::string_view text) {
    if (text.empty()) throwFehlerhafterWert(text);
    const std::string_view body = text.substr(0, text.size() - 1);
    const std::string_view pruefziffer = text.substr(text.size() - 1);
    const std::string berechnet = computeCheckDigit(body);
    if (!isAllDigits(pruefziffer)) throwFehlerhafterWert(body);
    return berechnet == pruefziffer;
}

}  // namespace vindelrules_39_0
