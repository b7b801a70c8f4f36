#include <string>

#include "vindelrules/core/dates/Kalender.h"
#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

bool TschechienValidator::validate(const std::string& nummer) const {
    // A person's number begins with the birth date: positions 0-1 the year, 2-3 the month (women add 50),
    // 4-5 the day.
    const auto geburtsdatumGueltig = [&nummer](std::int64_t monat) {
        const auto mm = twoDigits(monat);
        return mm && isDate(nummer.substr(0, 2) + *mm + nummer.substr(4, 2), "yyMMdd");
    };
    if (nummer.size() == 8) {
        // Legal persons.
        const DigitList d = digitsOf(nummer);
        if (d.empty() || d[0] == 9) return false;
        return (11 - weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == d[7];
    }
    if (nummer.size() == 9) {
        const auto y = numberAt(nummer, 0, 2);
        const auto m = numberAt(nummer, 2, 2);
        const bool ordentlich =
            y && m && numberAt(nummer, 6, 3) && *y >= 0 && *y <= 53 && geburtsdatumGueltig(*m < 13 ? *m : *m - 50);
        if (ordentlich) return true;
        // Special numbers begin with "6" and carry a check digit.
        const DigitList e = digitsAt(nummer, 1, 8);
        if (nummer[0] != '6' || e.empty()) return false;
        const std::int64_t r = weightedSum(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
        return (r >= 2 ? r - 2 : (r == 1 ? 9 : 8)) == e[7];
    }
    if (nummer.size() == 10) {
        const auto n = numberAt(nummer, 0, 10);
        if (!isAllDigits(nummer) || !n) return false;
        const std::int64_t y = *numberAt(nummer, 0, 2);
        const std::int64_t m = *numberAt(nummer, 2, 2);
        if (y > aktuellesJahr() % 100 && y < 54) return false;
        // Since 2004 a month may also carry 20 (21-32), or 70 for women (71-82), once a day's numbers run out.
        const std::int64_t monat = m > 70 ? m - 70 : (m > 50 ? m - 50 : (m > 20 ? m - 20 : m));
        if (!geburtsdatumGueltig(monat)) return false;
        // Numbers issued until 1985 whose first nine digits leave 10 mod 11 end in 0; such a number is not
        // divisible by 11.
        if (y >= 54 && y <= 85 && *n / 10 % 11 == 10 && *n % 10 == 0) return true;
        std::int64_t paare = 0;
        for (std::size_t i = 0; i < 10; i += 2) paare += *numberAt(nummer, i, 2);
        return *n % 11 == 0 && paare % 11 == 0;
    }
    return false;
}

}  // namespace vindelrules_39_0
