/*
 * Holds a time of day as four unchecked fields and computes with it as one count of milliseconds.
 * add() and subtract() turn both operands into counts, write the rest within a day back through
 * setMillisecondsOfDay() and return the whole days. Formatting reads the raw fields instead, so an
 * hour of 24 is printed as stored but counts as 0 in arithmetic.
 */
#include "util/SimpleTime.h"

#include "util/CalendarText.h"
#include "util/LocalClock.h"

namespace tavo::util {

namespace {

std::int64_t orZero(std::int32_t value, std::int32_t limit) {
    // The limit is exclusive: a minute of 59 counts, 60 becomes 0.
    return value >= 0 && value < limit ? value : 0;
}

}  // namespace

SimpleTime::SimpleTime() {
    const LocalClockReading now = readLocalClock();
    hour_ = now.hour;
    minute_ = now.minute;
    second_ = now.second;
    millisecond_ = now.millisecond;
}

SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
    : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond) {}

SimpleTime SimpleTime::parse(std::string_view text) {
    const detail::ThreeNumbers numbers = detail::parseThreeNumbers(text, ':');
    return SimpleTime(numbers.first, numbers.second, numbers.third, 0);
}

std::int64_t SimpleTime::millisecondsOfDay() const noexcept {
    // The millisecond field goes in unfiltered, so the result can leave the day: 23:59:59 with
    // 1500 milliseconds gives 86,400,500.
    return (orZero(second_, 60) + 60 * orZero(minute_, 60) + 3600 * orZero(hour_, 24)) * 1000 + millisecond_;
}

void SimpleTime::setMillisecondsOfDay(std::int64_t milliseconds) noexcept {
    // The check must precede the narrowing below; a count within one day fits 32 bits.
    if (milliseconds < 0 || milliseconds >= kMillisecondsPerDay) milliseconds = 0;
    const auto count = static_cast<std::int32_t>(milliseconds);
    // 45,296,789 splits into 12:34:56 and 789 milliseconds.
    hour_ = count / 3'600'000;
    minute_ = count / 60'000 % 60;
    second_ = count / 1000 % 60;
    millisecond_ = count % 1000;
}

std::int32_t SimpleTime::add(const SimpleTime& other) noexcept {
    // 23:30 plus 1:00 is 88,200,000, which leaves 0:30 and returns 1. The sum is complete before
    // any field changes, so a time can be added to itself.
    const std::int64_t sum = millisecondsOfDay() + other.millisecondsOfDay();
    setMillisecondsOfDay(sum % kMillisecondsPerDay);
    return static_cast<std::int32_t>(sum / kMillisecondsPerDay);
}

std::int32_t SimpleTime::subtract(const SimpleTime& other) noexcept {
    const std::int64_t difference = millisecondsOfDay() - other.millisecondsOfDay();
    // The distance is stored without its sign: 10:00 minus 12:00 leaves 2:00. The division below
    // rounds towards zero and returns 0 there, just as for 12:00 minus 10:00.
    setMillisecondsOfDay((difference < 0 ? -difference : difference) % kMillisecondsPerDay);
    return static_cast<std::int32_t>(difference / kMillisecondsPerDay);
}

std::string SimpleTime::format(std::string_view pattern) const {
    // The twelve-hour dial shows 0 as 12 and 13 as 1; 12 stays, and so does an hour outside 0 to
    // 23.
    const std::int32_t dialHour = hour_ == 0 ? 12 : (hour_ >= 13 && hour_ <= 23 ? hour_ - 12 : hour_);
    const std::string hour = detail::padded(hour_, 2);
    const std::string hour12 = detail::padded(dialHour, 2);
    const std::string minute = detail::padded(minute_, 2);
    const std::string second = detail::padded(second_, 2);
    const std::string amPm = hour_ < 12 ? "am" : "pm";
    std::string text(pattern);
    detail::replacePlaceholder(text, "%H", hour);
    detail::replacePlaceholder(text, "%I", hour12);
    detail::replacePlaceholder(text, "%M", minute);
    detail::replacePlaceholder(text, "%p", amPm);
    detail::replacePlaceholder(text, "%r", hour12 + ":" + minute + ":" + second + " " + amPm);
    detail::replacePlaceholder(text, "%R", hour + ":" + minute);
    detail::replacePlaceholder(text, "%S", second);
    detail::replacePlaceholder(text, "%T", hour + ":" + minute + ":" + second);
    detail::replacePlaceholder(text, "%X", detail::padded(millisecond_, 3));
    return text;
}

std::string SimpleTime::toString() const {
    return format("%T");
}

}  // namespace tavo::util
