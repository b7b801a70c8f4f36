#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string_view>

// The small calendar functions of the rule built-ins. None of them raises: a combination the calendar
// lacks gives not-a-date-time.
namespace vindelrules_39_0 {

/// The date at 00:00:00; not-a-date-time unless the year is 1400 to 9999, the month 1 to 12 and the day
/// within the month.
boost::posix_time::ptime erzeugeDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr);

/// 1 January 1970 at that time of day; not-a-date-time unless the hour is 0 to 23 and minute and second
/// 0 to 59.
boost::posix_time::ptime erzeugeZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);

/// The date of `datum` with the time of day of `zeit`; not-a-date-time when either is no real date-time.
boost::posix_time::ptime verbindeDatumUndZeit(const boost::posix_time::ptime& datum,
                                              const boost::posix_time::ptime& zeit);

/// The year of the current local time.
std::int32_t aktuellesJahr();

/// The year of two digits: the current century plus `jahrImJahrhundert`, a century earlier when that lies
/// after the current year. So in 2021, 21 is 2021 and 22 is 1922.
std::int32_t jahrAusZweiStellen(std::int32_t jahrImJahrhundert, std::int32_t aktuellesJahr);
std::int32_t jahrAusZweiStellen(std::int32_t jahrImJahrhundert);

/// Checks a date whose parts stand at fixed places, as they stand in a pattern of the same length: the
/// pattern's "dd", "MM" and "yyyy" (or "yy", read with jahrAusZweiStellen). False unless at least one of
/// them is there and holds digits, a month lies in 1 to 12 and a day within its month; a day needs a month,
/// and a February without year has 28 days.
bool istGueltigesDatumNachMuster(std::string_view text, std::string_view muster);

}  // namespace vindelrules_39_0
