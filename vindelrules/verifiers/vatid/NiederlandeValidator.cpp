#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool NiederlandeValidator::validate(const std::string& nummer) const {
    // Both forms end in "B" and a two-digit branch number.
    if (nummer.size() != 12 || nummer[9] != 'B' || digitsAt(nummer, 10, 2).empty()) return false;
    const auto b = numberAt(nummer, 10, 2);
    if (!b || *b == 0) return false;
    const bool neueFormMoeglich = *b >= 2 && *b <= 98;

    // Old form: nine digits with a mod-11 check.
    const DigitList d = digitsAt(nummer, 0, 9);
    if (!d.empty()) {
        const std::int64_t r = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (r == d[8] && r != 10) return true;
    }

    // New form: "NL" and the number, letters and the signs "+" and "*" written as numbers, mod 97.
    std::string ziffern;
    for (const char c : "NL" + nummer) {
        if (isAsciiDigit(c)) {
            ziffern += c;
        } else if (isAsciiUpper(c)) {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c == '+') {
            ziffern += "36";
        } else if (c == '*') {
            ziffern += "37";
        } else {
            return false;
        }
    }
    return runningRemainder(ziffern, 97) == 1 && neueFormMoeglich;
}

}  // namespace vindelrules_39_0
