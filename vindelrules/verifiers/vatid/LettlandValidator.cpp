#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool LettlandValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsOf(nummer);
    if (nummer.size() != 11 || d.empty()) return false;

    // Legal entities carry a check digit.
    const std::int64_t r = weightedSum(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) return true;

    // Persons: the birth date and five further digits, without a check digit.
    return isDate(nummer.substr(0, 6), "ddMMyy") && numberAt(nummer, 6, 5).has_value();
}

}  // namespace vindelrules_39_0
