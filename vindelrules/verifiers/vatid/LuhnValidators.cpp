// Countries whose check sums the digits with every second one doubled (D(a) = digit sum of 2a).

#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool AustriaValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || nummer[0] != 'U') return false;
    const DigitList e = digitsAt(nummer, 1, 8);
    if (e.empty()) return false;
    return (10 - (luhnSumOddDoubled(e, 7) + 4) % 10) % 10 == e[7];
}

bool ItalienValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 11);
    if (nummer.size() != 11 || d.empty()) return false;
    // Positions 7 to 9 name the provincial office.
    const auto amt = numberAt(nummer, 7, 3);
    if (!amt || !((*amt >= 1 && *amt <= 100) || *amt == 120 || *amt == 121 || *amt == 888 || *amt == 999)) {
        return false;
    }
    return (10 - luhnSumOddDoubled(d, 10) % 10) % 10 == d[10];
}

bool SchwedenValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 12) return false;
    const DigitList d = digitsAt(nummer, 0, 10);
    if (d.empty()) return false;
    std::int64_t s = 0;
    for (std::size_t i = 0; i < 9; ++i) s += i % 2 == 0 ? doubled(d[i]) : d[i];
    return (10 - s % 10) % 10 == d[9] && numberAt(nummer, 10, 2) == 1;
}

}  // namespace vindelrules_39_0
