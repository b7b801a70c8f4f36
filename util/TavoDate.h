#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace tavo::util {

/// A date with a time of day. The plug-in reads the compact transfer time stamp with parseCompact
/// and prints it with format("%d.%m.%Y") and format("%H:%M:%S").
class TavoDate : public SimpleDate, public SimpleTime {
public:
    /// How far apart two moments are: the sign, and the whole days and the remainder of the distance.
    struct Difference {
        std::int32_t sign;  ///< -1, 0 or 1
        std::int32_t days;
        std::int32_t hours;
        std::int32_t minutes;
        std::int32_t seconds;
        std::int32_t milliseconds;
    };

    /// Now, in local time, from one reading of the clock.
    TavoDate();
    TavoDate(const SimpleDate& date, const SimpleTime& time);
    /// Reads "day.month.year hour:minute:second" (the time part may be left out, meaning midnight);
    /// throws boost::bad_lexical_cast for a piece that is not a whole decimal number.
    explicit TavoDate(std::string_view text);
    TavoDate(const TavoDate&) = default;
    TavoDate& operator=(const TavoDate&) = default;
    ~TavoDate() override = default;

    /// Reads up to fourteen digits, year (4), month, day, hour, minute and second (2 each), in the manner of
    /// sscanf("%4d%2d%2d%2d%2d%2d"): blanks may stand before each field, and fields the text does not reach
    /// are 0. Gives false, and leaves the date unchanged, when not even the year can be read.
    static bool parseCompact(std::string_view text, TavoDate& date);

    /// Replaces %c (the %T form, a blank, the %F form), then the time and then the date placeholders.
    std::string format(std::string_view pattern) const;
    /// The %c form.
    std::string toString() const;

    /// Day number × 86,400,000 + the milliseconds of the day; throws boost::numeric::bad_numeric_cast
    /// for a date so far off that the count does not fit 64 bits. Comparisons and differences are exact
    /// for every date.
    std::int64_t toMilliseconds() const;

    /// b − a; throws boost::numeric::bad_numeric_cast when the whole days do not fit 32 bits.
    friend Difference operator-(const TavoDate& b, const TavoDate& a);

    friend bool operator==(const TavoDate& a, const TavoDate& b) noexcept { return a.moment() == b.moment(); }
    friend std::strong_ordering operator<=>(const TavoDate& a, const TavoDate& b) noexcept {
        return a.moment() <=> b.moment();
    }

private:
    /// The point in time as whole days and the milliseconds into the last of them, 0 to 86,399,999:
    /// toMilliseconds without its overflow.
    struct Moment {
        std::int64_t day;
        std::int64_t millisecond;
        friend auto operator<=>(const Moment&, const Moment&) = default;
    };
    Moment moment() const noexcept;
};

}  // namespace tavo::util
