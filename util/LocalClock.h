#pragma once

#include <cstdint>

namespace tavo::util {

/// One reading of the system clock, in local time.
struct LocalClockReading {
    std::int32_t year;
    std::int32_t month;  ///< 1 to 12
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
    std::int32_t millisecond;
};

/// Reads the clock once and converts it with the thread-safe local-time conversion.
LocalClockReading readLocalClock();

/// The clock in the manner of gettimeofday: seconds and microseconds since 1970-01-01 00:00:00 UTC,
/// and the local time zone as minutes west of UTC with the daylight-saving flag.
struct TimeOfDay {
    std::int64_t seconds;
    std::int32_t microseconds;
    std::int32_t minutesWest;
    bool daylightSaving;
};
TimeOfDay currentTimeOfDay();

}  // namespace tavo::util
