/*
 * Reads the system clock once per call and answers it as local calendar fields or as UTC seconds
 * with the zone offset; both public functions reshape the one Instant that readClock fills, so
 * their fields belong to the same moment.
 */
#include "util/LocalClock.h"

#include <chrono>
#include <ctime>

namespace tavo::util {

namespace {

struct Instant {
    std::time_t seconds;
    std::int32_t microseconds;
    std::tm local;
};

Instant readClock() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    Instant instant{};
    // Floor division keeps the fraction positive for instants before 1970.
    instant.seconds = static_cast<std::time_t>(sinceEpoch / 1'000'000 - (sinceEpoch % 1'000'000 < 0 ? 1 : 0));
    // Lies between 0 and 999999: one microsecond before 1970 gives -1 second and 999999 here.
    instant.microseconds = static_cast<std::int32_t>(sinceEpoch - instant.seconds * std::int64_t{1'000'000});
    ::localtime_r(&instant.seconds, &instant.local);
    return instant;
}

}  // namespace

LocalClockReading readLocalClock() {
    const Instant now = readClock();
    return {now.local.tm_year + 1900, now.local.tm_mon + 1, now.local.tm_mday,      now.local.tm_hour,
            now.local.tm_min,         now.local.tm_sec,     now.microseconds / 1000};
}

TimeOfDay currentTimeOfDay() {
    const Instant now = readClock();
    // tm_gmtoff counts seconds east of UTC, hence the minus: 3600 gives -60. A negative tm_isdst
    // means unknown and counts as no daylight saving.
    return {static_cast<std::int64_t>(now.seconds), now.microseconds,
            static_cast<std::int32_t>(-now.local.tm_gmtoff / 60), now.local.tm_isdst > 0};
}

}  // namespace tavo::util
