/*
 * Builds and checks calendar values from plain numbers or from digits at fixed places, and reports
 * failure by its return value instead of an exception. The length of a month comes from
 * monthLength, which erzeugeDatum and istGueltigesDatumNachMuster call after testing the month. A
 * date and a time made separately are joined by verbindeDatumUndZeit. Two-digit years are read
 * against the current local year, so their meaning moves with the clock.
 */
#include "vindelrules/core/dates/Kalender.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <exception>
#include <optional>

#include "vindelrules/core/dates/DatumMuster.h"

namespace vindelrules_39_0 {

namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

bool isLeapYear(std::int64_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// `month` must lie in 1 to 12, as it indexes the table directly; no year means 28 days for
// February.
std::int64_t monthLength(std::int64_t month, std::optional<std::int64_t> year) {
    constexpr std::int64_t kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == 2 && year && isLeapYear(*year) ? 1 : 0);
}

// The number of `length` digits at `pos`; nothing when the place holds anything else.
std::optional<std::int32_t> digitsAt(std::string_view text, std::size_t pos, std::size_t length) {
    std::int32_t value = 0;
    for (std::size_t i = pos; i < pos + length; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// The order of the conditions matters: monthLength runs once the month is known to be valid.
pt::ptime erzeugeDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr) {
    // Checked here in 64 bits: the date library takes 16-bit parts and would narrow larger ones silently.
    if (jahr < 1400 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > monthLength(monat, jahr)) {
        return pt::not_a_date_time;
    }
    try {
        return pt::ptime(greg::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                                    static_cast<unsigned short>(tag)));
    } catch (const std::exception&) {
        return pt::not_a_date_time;
    }
}

// 1 January 1970 is a mere carrier for the time; verbindeDatumUndZeit drops it and takes the time
// of day.
pt::ptime erzeugeZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
    if (stunde < 0 || stunde > 23 || minute < 0 || minute > 59 || sekunde < 0 || sekunde > 59) {
        return pt::not_a_date_time;
    }
    return pt::ptime(greg::date(1970, 1, 1), pt::hours(stunde) + pt::minutes(minute) + pt::seconds(sekunde));
}

pt::ptime verbindeDatumUndZeit(const pt::ptime& datum, const pt::ptime& zeit) {
    if (datum.is_special() || zeit.is_special()) return pt::not_a_date_time;
    return pt::ptime(datum.date(), zeit.time_of_day());
}

std::int32_t aktuellesJahr() {
    return pt::second_clock::local_time().date().year();
}

std::int32_t jahrAusZweiStellen(std::int32_t jahrImJahrhundert, std::int32_t aktuell) {
    // Integer division drops the last two digits of the current year: 2021 / 100 * 100 is 2000.
    const std::int32_t jahr = aktuell / 100 * 100 + jahrImJahrhundert;
    return jahr > aktuell ? jahr - 100 : jahr;
}

std::int32_t jahrAusZweiStellen(std::int32_t jahrImJahrhundert) {
    return jahrAusZweiStellen(jahrImJahrhundert, aktuellesJahr());
}

bool istGueltigesDatumNachMuster(std::string_view text, std::string_view muster) {
    // Equal length lets a position in the pattern serve as the position in the text.
    if (text.size() != muster.size()) return false;
    const std::size_t dayPos = musterPosition(muster, "dd");
    const std::size_t monthPos = musterPosition(muster, "MM");
    const std::size_t longYearPos = musterPosition(muster, "yyyy");
    // yyyy contains yy, so the short form is looked for when the long one is absent. With the long
    // one found, shortYearPos just tells that there is a year.
    const std::size_t shortYearPos = longYearPos == std::string_view::npos ? musterPosition(muster, "yy") : longYearPos;
    constexpr std::size_t npos = std::string_view::npos;
    if (dayPos == npos && monthPos == npos && shortYearPos == npos) return false;

    std::optional<std::int32_t> day;
    std::optional<std::int32_t> month;
    std::optional<std::int64_t> year;
    // A part missing from the pattern stays nullopt, while one that is there without digits ends
    // the check.
    if (dayPos != npos && !(day = digitsAt(text, dayPos, 2))) return false;
    if (monthPos != npos && !(month = digitsAt(text, monthPos, 2))) return false;
    if (longYearPos != npos) {
        if (!(year = digitsAt(text, longYearPos, 4))) return false;
    } else if (shortYearPos != npos) {
        const auto twoDigits = digitsAt(text, shortYearPos, 2);
        if (!twoDigits) return false;
        year = jahrAusZweiStellen(*twoDigits);
    }

    if (month && (*month < 1 || *month > 12)) return false;
    if (!day) return true;
    if (!month) return false;
    // The month was tested above, as monthLength needs; 31.04. fails here because April has 30
    // days.
    return *day >= 1 && *day <= monthLength(*month, year);
}

}  // namespace vindelrules_39_0
