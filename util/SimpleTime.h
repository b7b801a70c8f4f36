#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::util {

/// A time of day with milliseconds. The fields are stored as given, unchecked; comparisons and
/// arithmetic go through the milliseconds of the day, in which an hour of 24 or more, or a minute or
/// second of 60 or more, counts as 0, and so does any negative one.
class SimpleTime {
public:
    static constexpr std::int32_t kMillisecondsPerDay = 86'400'000;

    /// The local time of day.
    SimpleTime();
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    /// Reads "hour:minute:second", each piece a whole decimal number, millisecond 0;
    /// throws boost::bad_lexical_cast otherwise.
    static SimpleTime parse(std::string_view text);

    std::int32_t hour() const noexcept { return hour_; }
    std::int32_t minute() const noexcept { return minute_; }
    std::int32_t second() const noexcept { return second_; }
    std::int32_t millisecond() const noexcept { return millisecond_; }
    void setHour(std::int32_t hour) noexcept { hour_ = hour; }
    void setMinute(std::int32_t minute) noexcept { minute_ = minute; }
    void setSecond(std::int32_t second) noexcept { second_ = second; }
    void setMillisecond(std::int32_t millisecond) noexcept { millisecond_ = millisecond; }

    std::int64_t millisecondsOfDay() const noexcept;
    /// Sets the four fields from a count of 0 to 86,399,999; any other count sets them all to 0.
    void setMillisecondsOfDay(std::int64_t milliseconds) noexcept;

    /// Adds the other time, keeps the sum within one day and gives the whole days carried.
    std::int32_t add(const SimpleTime& other) noexcept;
    /// Keeps the distance to the other time within one day and gives the signed whole days of the difference.
    std::int32_t subtract(const SimpleTime& other) noexcept;

    /// Replaces the time placeholders (%H %I %M %p %r %R %S %T %X) everywhere in the pattern.
    std::string format(std::string_view pattern) const;
    /// The %T form, hour:minute:second.
    std::string toString() const;

    friend bool operator==(const SimpleTime& a, const SimpleTime& b) noexcept {
        return a.millisecondsOfDay() == b.millisecondsOfDay();
    }
    friend std::strong_ordering operator<=>(const SimpleTime& a, const SimpleTime& b) noexcept {
        return a.millisecondsOfDay() <=> b.millisecondsOfDay();
    }

private:
    std::int32_t hour_ = 0;
    std::int32_t minute_ = 0;
    std::int32_t second_ = 0;
    std::int32_t millisecond_ = 0;
};

}  // namespace tavo::util
