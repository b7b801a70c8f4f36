/*
 * Chooses the rule by length: a prefix with a number range for five characters, otherwise a
 * weighted sum over the first nine digits, accepted with or without an offset of 55.
 */
#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

bool liegtIn(std::int64_t n, std::int64_t von, std::int64_t bis) {
    return n >= von && n <= bis;
}

}  // namespace

bool BritannienValidator::validate(const std::string& nummer) const {
    if (nummer.size() == 5) {
        // Government departments ("GD") and health authorities ("HA") share one range of three digits.
        const auto n = numberAt(nummer, 2, 3);
        if (!n) return false;
        return (nummer.starts_with("GD") && liegtIn(*n, 0, 499)) || (nummer.starts_with("HA") && liegtIn(*n, 500, 999));
    }
    if (nummer.size() != 9 && nummer.size() != 12) return false;
    if (nummer.size() == 12) {
        const auto zweig = numberAt(nummer, 9, 3);
        // The branch number must not be "000"; it takes no part in the sum.
        if (!zweig || *zweig == 0) return false;
    }
    const auto stamm = numberAt(nummer, 0, 9);
    const DigitList d = digitsAt(nummer, 0, 9);
    const auto n7 = numberAt(nummer, 0, 7);
    if (!stamm || *stamm == 0 || d.empty() || !n7) return false;
    // Weights 10 and 1 add the last two digits as one number: "123456782" gives 112 + 82 = 194,
    // twice 97.
    const std::int64_t s = weightedSum(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    if (s % 97 == 0) {
        return !liegtIn(*n7, 100000, 999999) && !liegtIn(*n7, 9490001, 9700000) && !liegtIn(*n7, 9990001, 9999999);
    }
    // "123456727" passes here: 139 + 55 is 194.
    if ((s + 55) % 97 == 0) return !liegtIn(*n7, 1, 999999);
    return false;
}

}  // namespace vindelrules_39_0
