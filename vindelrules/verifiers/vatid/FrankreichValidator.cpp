#include <optional>
#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

/// The value of a key character of the new form: digits 0-9, then the capitals without "I" and "O".
std::optional<std::int64_t> schluesselWert(char c) {
    if (isAsciiDigit(c)) return digitValue(c);
    if (c >= 'A' && c <= 'H') return c - 'A' + 10;
    if (c >= 'J' && c <= 'N') return c - 'J' + 18;
    if (c >= 'P' && c <= 'Z') return c - 'P' + 23;
    return std::nullopt;
}

}  // namespace

bool FrankreichValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 11) return false;

    // Old form: a numeric key over the nine-digit company number (SIREN).
    if (isAllDigits(nummer.substr(2))) {
        const auto k = numberAt(nummer, 0, 2);
        const auto n = numberAt(nummer, 2, 9);
        if (k && n && *k == (100 * *n + 12) % 97) return true;
    }

    // New form: a key with at least one capital letter.
    const auto a = schluesselWert(nummer[0]);
    const auto b = schluesselWert(nummer[1]);
    if (!a || !b) return false;
    const bool ersteIstZiffer = isAsciiDigit(nummer[0]);
    if (ersteIstZiffer ? !isAsciiUpper(nummer[1]) : !isAsciiUpper(nummer[0])) return false;
    const auto n = numberAt(nummer, 2, 9);
    if (!n) return false;
    const std::int64_t s = ersteIstZiffer ? 24 * *a + *b - 10 : 34 * *a + *b - 100;
    return s % 11 == (*n + s / 11 + 1) % 11;
}

}  // namespace vindelrules_39_0
