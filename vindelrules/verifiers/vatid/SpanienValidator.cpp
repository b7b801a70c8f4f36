#include <string>
#include <string_view>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

bool einerVon(char c, std::string_view zeichen) {
    return zeichen.find(c) != std::string_view::npos;
}

/// Check letter of a personal number (DNI, NIE) by its remainder mod 23.
constexpr std::string_view kDniBuchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";

}  // namespace

bool SpanienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9) return false;
    const DigitList e = digitsAt(nummer, 1, 7);
    if (e.empty()) return false;
    const char c0 = nummer[0];
    const char c8 = nummer[8];
    const std::int64_t s = e[1] + e[3] + e[5] + doubled(e[0]) + doubled(e[2]) + doubled(e[4]) + doubled(e[6]);

    if (!isAsciiUpper(c8)) {
        return isAsciiDigit(c8) && ((c0 >= 'A' && c0 <= 'H') || einerVon(c0, "JUV")) &&
               (10 - s % 10) % 10 == digitValue(c8);
    }
    if ((c0 >= 'A' && c0 <= 'H') || einerVon(c0, "NPQRSW")) {
        // Legal entities: the k-th letter of the alphabet, k = 10 - S mod 10.
        return c8 == static_cast<char>('A' + (10 - s % 10) - 1);
    }
    if (einerVon(c0, "KLMXYZ") || isAsciiDigit(c0)) {
        std::string text = nummer.substr(1, 7);
        if (c0 == 'Y') text = "1" + text;
        if (c0 == 'Z') text = "2" + text;
        if (isAsciiDigit(c0)) text = nummer.substr(0, 8);
        const auto n = readNumber(text);
        return n && c8 == kDniBuchstaben[static_cast<std::size_t>(*n % 23)];
    }
    return false;
}

}  // namespace vindelrules_39_0
