// Countries whose check is a plain remainder of the number or of a digit sum.

#include <string>

#include "vindelrules/verifiers/common/CheckDigit.h"
#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool DeutschlandValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsOf(nummer);
    if (nummer.size() != 9 || d.empty() || d[0] == 0) return false;
    return iso7064Mod11_10(DigitList(d.begin(), d.begin() + 8)) == d[8];
}

bool KroatienValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsOf(nummer);
    if (nummer.size() != 11 || d.empty()) return false;
    return iso7064Mod11_10(DigitList(d.begin(), d.begin() + 10)) == d[10];
}

bool BelgienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 10) return false;
    const auto erste = numberAt(nummer, 0, 1);
    const auto a = numberAt(nummer, 0, 8);
    const auto b = numberAt(nummer, 8, 2);
    if (!erste || (*erste != 0 && *erste != 1) || !a || !b) return false;
    return *b == 97 - *a % 97;
}

bool LuxemburgValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8) return false;
    const auto a = numberAt(nummer, 0, 6);
    const auto b = numberAt(nummer, 6, 2);
    return a && b && *b == *a % 89;
}

bool SlowakeiValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 10 || std::string_view("234789").find(nummer[2]) == std::string_view::npos) return false;
    const auto n = numberAt(nummer, 0, 10);
    return isAllDigits(nummer) && n && *n > 999999999 && *n % 11 == 0;
}

bool ZypernValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 9 || d.empty() || (d[0] == 1 && d[1] == 2)) return false;
    constexpr std::int32_t kUngerade[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    std::int64_t s = 0;
    for (std::size_t i = 0; i < 8; ++i) s += i % 2 == 0 ? kUngerade[d[i]] : d[i];
    return nummer[8] == static_cast<char>('A' + s % 26);
}

}  // namespace vindelrules_39_0
