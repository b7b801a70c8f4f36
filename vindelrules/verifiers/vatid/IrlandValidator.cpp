#include <optional>
#include <string>
#include <vector>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

/// The value of the check letter: "A" to "V" give 1 to 22, "W" gives 0.
std::optional<std::int64_t> pruefbuchstabe(char c) {
    if (c >= 'A' && c <= 'V') return c - 'A' + 1;
    if (c == 'W') return 0;
    return std::nullopt;
}

/// The value of the second letter of the nine-character form: "A" to "I" give 1 to 9.
std::optional<std::int64_t> zweiterBuchstabe(char c) {
    if (c >= 'A' && c <= 'I') return c - 'A' + 1;
    return std::nullopt;
}

const std::vector<std::int32_t>& gewichte() {
    static const std::vector<std::int32_t> kGewichte = {8, 7, 6, 5, 4, 3, 2};
    return kGewichte;
}

}  // namespace

bool IrlandValidator::validate(const std::string& nummer) const {
    const auto passt = [&](std::int64_t summe) { return pruefbuchstabe(nummer[7]) == summe % 23; };
    if (nummer.size() == 8 && (isAsciiUpper(nummer[1]) || nummer[1] == '+' || nummer[1] == '*')) {
        // Old form: the letter, "+" or "*" at position 1 stands aside; the digits are read as "0", positions 2-6,
        // position 0.
        const DigitList t = digitsOf("0" + nummer.substr(2, 5) + nummer.substr(0, 1));
        return !t.empty() && passt(weightedSum(t, gewichte()));
    }
    if (nummer.size() == 8 && isAsciiDigit(nummer[1])) {
        const DigitList d = digitsAt(nummer, 0, 7);
        return !d.empty() && passt(weightedSum(d, gewichte()));
    }
    if (nummer.size() == 9) {
        const DigitList d = digitsAt(nummer, 0, 7);
        const auto e = zweiterBuchstabe(nummer[8]);
        return !d.empty() && e && passt(weightedSum(d, gewichte()) + 9 * *e);
    }
    return false;
}

}  // namespace vindelrules_39_0
