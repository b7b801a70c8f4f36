#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

std::int64_t zehnAufNull(std::int64_t r) {
    return r == 10 ? 0 : r;
}

}  // namespace

bool BulgarienValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsOf(nummer);
    if (d.empty()) return false;
    if (d.size() == 9) {
        // Legal entities: a second weight set decides when the first gives the remainder 10.
        const std::int64_t r = weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        if (r != 10) return r == d[8];
        return zehnAufNull(weightedSum(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11) == d[8];
    }
    if (d.size() != 10) return false;

    // A person's number begins with the birth date; months 21 to 52 encode the century.
    const auto person = [&] {
        const std::int32_t m = 10 * d[2] + d[3];
        if (m < 1 || (m >= 13 && m <= 20) || (m >= 33 && m <= 40) || m > 52) return false;
        const std::int32_t monat = m < 21 ? m : (m - 21) % 20 + 1;
        if (!isDate(nummer.substr(0, 2) + *twoDigits(monat) + nummer.substr(4, 2), "yyMMdd")) return false;
        return zehnAufNull(weightedSum(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11) == d[9];
    };
    const auto auslaender = [&] { return weightedSum(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9]; };
    const auto sonstige = [&] {
        const std::int64_t r = weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
        return r != 1 && (r == 0 ? 0 : 11 - r) == d[9];
    };
    return person() || auslaender() || sonstige();
}

}  // namespace vindelrules_39_0
