// Countries whose check is one weighted digit sum. Each rule demands its length and that every position it
// reads is a digit; S is the sum of the weights times the digits d0, d1, ... in position order.

#include <string>

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool DaenemarkValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 8 || d.empty() || d[0] == 0) return false;
    return weightedSum(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool EstlandValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 9);
    if (nummer.size() != 9 || d.empty() || d[0] != 1 || d[1] != 0) return false;
    return (10 - weightedSum(d, {3, 7, 1, 3, 7, 1, 3, 7}) % 10) % 10 == d[8];
}

bool FinnlandValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 8 || d.empty()) return false;
    const std::int64_t r = weightedSum(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    return r != 1 && (r == 0 ? 0 : 11 - r) == d[7];
}

bool GriechenlandValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 9);
    if (nummer.size() != 9 || d.empty()) return false;
    return weightedSum(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

bool PolenValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 10);
    if (nummer.size() != 10 || d.empty()) return false;
    const std::int64_t r = weightedSum(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return r != 10 && r == d[9];
}

bool PortugalValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 9);
    if (nummer.size() != 9 || d.empty()) return false;
    const std::int64_t r = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return (r <= 1 ? 0 : 11 - r) == d[8];
}

bool RumaenienValidator::validate(const std::string& nummer) const {
    if (nummer.size() < 2 || nummer.size() > 10) return false;
    const DigitList d = digitsOf(std::string(10 - nummer.size(), '0') + nummer);
    if (d.empty()) return false;
    const std::int64_t r = 10 * weightedSum(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return (r == 10 ? 0 : r) == d[9];
}

bool UngarnValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 8 || d.empty()) return false;
    const std::int64_t r = weightedSum(d, {9, 7, 3, 1, 9, 7, 3}) % 10;
    return (r == 0 ? 0 : 10 - r) == d[7];
}

bool SlowenienValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 8 || d.empty() || d[0] == 0) return false;
    const std::int64_t r = weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 0 && (r == 1 ? 0 : 11 - r) == d[7];
}

bool MaltaValidator::validate(const std::string& nummer) const {
    const DigitList d = digitsAt(nummer, 0, 8);
    if (nummer.size() != 8 || d.empty()) return false;
    const auto stamm = numberAt(nummer, 0, 6);
    const auto pruefzahl = numberAt(nummer, 6, 2);
    if (!stamm || *stamm < 100001 || !pruefzahl) return false;
    return 37 - weightedSum(d, {3, 4, 6, 7, 8, 9}) % 37 == *pruefzahl;
}

bool LitauenValidator::validate(const std::string& nummer) const {
    // Legal persons have 9 digits, temporary payers 12; the digit before the check digit is always 1.
    // The second weight set decides only when the first leaves remainder 10, and its own remainder 10 gives 0.
    const auto gueltig = [](const DigitList& d, std::size_t pruefStelle, const std::vector<std::int32_t>& erste,
                            const std::vector<std::int32_t>& zweite) {
        const std::int64_t r = weightedSum(d, erste) % 11;
        if (r != 10) return r == d[pruefStelle];
        return weightedSum(d, zweite) % 11 % 10 == d[pruefStelle];
    };
    const DigitList d = digitsOf(nummer);
    if (nummer.size() == 9 && !d.empty() && d[7] == 1) {
        return gueltig(d, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1});
    }
    if (nummer.size() == 12 && !d.empty() && d[10] == 1) {
        return gueltig(d, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
    }
    return false;
}

}  // namespace vindelrules_39_0
