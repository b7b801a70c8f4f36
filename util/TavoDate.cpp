/*
 * Joins a date and a time into one point in time by inheriting from both. For arithmetic, moment()
 * reduces the fields to a day number and a rest of 0 to 86,399,999 milliseconds, on which
 * toMilliseconds() and the difference build. Text comes in through the strict constructor or the
 * lenient parseCompact(), and goes out through the format functions of both bases.
 */
#include "util/TavoDate.h"

#include <array>
#include <boost/numeric/conversion/cast.hpp>
#include <optional>

#include "util/CalendarText.h"
#include "util/LocalClock.h"

namespace tavo::util {

namespace {

constexpr std::int64_t kMillisecondsPerDay = SimpleTime::kMillisecondsPerDay;

bool isScanBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%Nd" field: blanks, then an optional sign and digits, at most `width` characters together.
std::optional<std::int32_t> scanField(std::string_view text, std::size_t& pos, std::size_t width) {
    while (pos < text.size() && isScanBlank(text[pos])) ++pos;
    std::size_t end = pos;
    bool negative = false;
    // The sign uses up part of the width: "+12" at width 2 reads 1, and the next field starts at
    // "2". A sign without digits is no field.
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) negative = text[end++] == '-';
    std::int32_t value = 0;
    const std::size_t digitsStart = end;
    while (end < text.size() && end - pos < width && text[end] >= '0' && text[end] <= '9') {
        value = value * 10 + (text[end++] - '0');
    }
    if (end == digitsStart) return std::nullopt;
    pos = end;
    return negative ? -value : value;
}

TavoDate fromReading(const LocalClockReading& now) {
    // Both halves come from one reading, so midnight cannot fall between date and time.
    return TavoDate(SimpleDate(now.year, now.month, now.day),
                    SimpleTime(now.hour, now.minute, now.second, now.millisecond));
}

}  // namespace

TavoDate::TavoDate() : TavoDate(fromReading(readLocalClock())) {}

TavoDate::TavoDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

// The zeros only keep the bases from reading the clock; both are replaced below.
TavoDate::TavoDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    const std::size_t blank = text.find(' ');
    // A text without a blank, or with nothing behind it, means midnight.
    const std::string_view timePart = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    SimpleDate::operator=(SimpleDate::parse(text.substr(0, blank)));
    SimpleTime::operator=(SimpleTime::parse(timePart.empty() ? "00:00:00" : timePart));
}

bool TavoDate::parseCompact(std::string_view text, TavoDate& date) {
    constexpr std::array<std::size_t, 6> kWidths = {4, 2, 2, 2, 2, 2};
    std::array<std::int32_t, 6> fields{};
    std::size_t pos = 0;
    std::size_t read = 0;
    while (read < kWidths.size()) {
        const auto field = scanField(text, pos, kWidths[read]);
        // A missing field ends the reading, and the remaining ones stay 0: "20240305 1230" gives 5
        // March 2024, 12:30:00, while "2024" alone gives month 0 and day 0. If not even the year
        // can be read, date stays untouched.
        if (!field) break;
        fields[read++] = *field;
    }
    if (read == 0) return false;
    date = TavoDate(SimpleDate(fields[0], fields[1], fields[2]), SimpleTime(fields[3], fields[4], fields[5], 0));
    return true;
}

std::string TavoDate::format(std::string_view pattern) const {
    std::string text(pattern);
    // %c puts the time before the date, the reverse of the order that the text constructor reads.
    // The time and date placeholders differ in their letters (%M is the minute, %m the month), so
    // neither base takes one meant for the other.
    detail::replacePlaceholder(text, "%c", SimpleTime::toString() + " " + SimpleDate::toString());
    return SimpleDate::format(SimpleTime::format(text));
}

std::string TavoDate::toString() const {
    return format("%c");
}

TavoDate::Moment TavoDate::moment() const noexcept {
    // The fields are unchecked, so the milliseconds of the day may run past the day or below it.
    const std::int64_t milliseconds = millisecondsOfDay();
    std::int64_t days = milliseconds / kMillisecondsPerDay;
    std::int64_t rest = milliseconds % kMillisecondsPerDay;
    // Division rounds towards zero, so a negative rest borrows a day: -1 millisecond becomes day
    // -1 and 86,399,999.
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    return {dayNumber() + days, rest};
}

std::int64_t TavoDate::toMilliseconds() const {
    const Moment m = moment();
    std::int64_t result = 0;
    // Counted from day number 0, so the start of 1 January of the year 1 is 86,400,000. 64 bits
    // hold about 106 billion days, fewer than 32-bit years can reach, hence the checks.
    if (__builtin_mul_overflow(m.day, kMillisecondsPerDay, &result) ||
        __builtin_add_overflow(result, m.millisecond, &result)) {
        if (m.day < 0) throw boost::numeric::negative_overflow();
        throw boost::numeric::positive_overflow();
    }
    return result;
}

TavoDate::Difference operator-(const TavoDate& b, const TavoDate& a) {
    const TavoDate::Moment later = b.moment();
    const TavoDate::Moment earlier = a.moment();
    std::int64_t days = later.day - earlier.day;
    std::int64_t rest = later.millisecond - earlier.millisecond;
    // Borrows a day so that rest is never negative; the sign then follows from days, and from rest
    // only when days is 0.
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    const std::int32_t sign = days < 0 ? -1 : (days > 0 || rest > 0 ? 1 : 0);
    if (sign < 0 && rest > 0) {
        // The distance of a negative difference: -(days + rest) = (-days - 1) + (one day - rest).
        days = -days - 1;
        rest = kMillisecondsPerDay - rest;
    } else if (sign < 0) {
        days = -days;
    }
    return {sign,
            boost::numeric_cast<std::int32_t>(days),
            static_cast<std::int32_t>(rest / 3'600'000),
            static_cast<std::int32_t>(rest / 60'000 % 60),
            static_cast<std::int32_t>(rest / 1000 % 60),
            static_cast<std::int32_t>(rest % 1000)};
}

}  // namespace tavo::util
