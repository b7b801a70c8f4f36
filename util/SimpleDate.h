#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::util {

/// A calendar date of the proleptic Gregorian calendar. The fields are stored as given, unchecked;
/// comparisons and arithmetic go through the day number, on which 1 January of the year 1 is day 1.
class SimpleDate {
public:
    /// Today's local date.
    SimpleDate();
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    /// Reads "day.month.year", each piece a whole decimal number; throws boost::bad_lexical_cast otherwise.
    static SimpleDate parse(std::string_view text);

    std::int32_t year() const noexcept { return year_; }
    std::int32_t month() const noexcept { return month_; }
    std::int32_t day() const noexcept { return day_; }
    void setYear(std::int32_t year) noexcept { year_ = year; }
    void setMonth(std::int32_t month) noexcept { month_ = month; }
    void setDay(std::int32_t day) noexcept { day_ = day; }

    static bool isLeapYear(std::int32_t year) noexcept;
    /// 1 to 31; 0 for a month outside 1 to 12.
    static std::int32_t monthLength(std::int32_t year, std::int32_t month) noexcept;

    /// Day + the lengths of the months before the month + the days of the years before the year.
    /// A month below 1 has no months before it, one above 12 has the twelve.
    std::int64_t dayNumber() const noexcept;
    /// The date of a day number; throws boost::numeric::bad_numeric_cast when its year leaves 32 bits.
    static SimpleDate fromDayNumber(std::int64_t dayNumber);

    /// Replaces the date placeholders (%C %d %D %e %F %m %y %Y) everywhere in the pattern.
    std::string format(std::string_view pattern) const;
    /// The %F form, day.month.year.
    std::string toString() const;

    /// Moves the date by whole days through the day number; throws as fromDayNumber.
    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);
    /// Moves the date by the day number that the three numbers give as a date, so (0, 0, 5) moves it by
    /// 5 - 365 days; what the numbers stand for is the caller's affair.
    SimpleDate& addDayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate& subtractDayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day);

    friend bool operator==(const SimpleDate& a, const SimpleDate& b) noexcept { return a.dayNumber() == b.dayNumber(); }
    friend std::strong_ordering operator<=>(const SimpleDate& a, const SimpleDate& b) noexcept {
        return a.dayNumber() <=> b.dayNumber();
    }

private:
    std::int32_t year_ = 0;
    std::int32_t month_ = 0;
    std::int32_t day_ = 0;
};

SimpleDate operator+(SimpleDate date, std::int32_t days);
SimpleDate operator-(SimpleDate date, std::int32_t days);

}  // namespace tavo::util
