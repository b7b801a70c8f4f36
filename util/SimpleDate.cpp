/*
 * Converts between year, month and day fields and a running day number, and does the date
 * arithmetic on that number. dayNumberOf() turns fields into the number, fromDayNumber() searches
 * the way back, and the operators chain the two. Fields are not range-checked, so 31.2.2024 is
 * kept as it is until arithmetic carries it over to 2.3.2024.
 */
#include "util/SimpleDate.h"

#include <algorithm>
#include <array>
#include <boost/numeric/conversion/cast.hpp>

#include "util/CalendarText.h"
#include "util/LocalClock.h"

namespace tavo::util {

namespace {

constexpr std::array<std::int32_t, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::int32_t, 12> kLeapMonthLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeap(std::int64_t year) {
    // 2000 and 2024 are leap years, 1900 is not, and neither is the year 0 or any negative year.
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const std::array<std::int32_t, 12>& monthLengths(std::int64_t year) {
    return isLeap(year) ? kLeapMonthLengths : kMonthLengths;
}

std::int64_t dayNumberOf(std::int64_t year, std::int32_t month, std::int64_t day) {
    const auto& lengths = monthLengths(year);
    std::int64_t days = day;
    // The clamp keeps the index within the table for unchecked months: 0 adds no month, 13 adds
    // all twelve.
    const std::int32_t monthsBefore = std::clamp(month - 1, 0, 12);
    for (std::int32_t i = 0; i < monthsBefore; ++i) days += lengths[i];
    const std::int64_t before = year - 1;
    // For 1 March 2024, days is 1 + 31 + 29 = 61, and 61 + 738760 + 5 + 505 - 20 - 365 = 738946.
    // The final 365 makes 1 January of the year 1 come out as 1.
    return days + year * 365 + before / 400 + before / 4 - before / 100 - 365;
}

}  // namespace

SimpleDate::SimpleDate() {
    const LocalClockReading now = readLocalClock();
    year_ = now.year;
    month_ = now.month;
    day_ = now.day;
}

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

SimpleDate SimpleDate::parse(std::string_view text) {
    const detail::ThreeNumbers numbers = detail::parseThreeNumbers(text, '.');
    return SimpleDate(numbers.third, numbers.second, numbers.first);
}

bool SimpleDate::isLeapYear(std::int32_t year) noexcept {
    return isLeap(year);
}

std::int32_t SimpleDate::monthLength(std::int32_t year, std::int32_t month) noexcept {
    if (month < 1 || month > 12) return 0;
    // The array starts at 0, and the check above must come first to keep the index within 0 to 11.
    return monthLengths(year)[month - 1];
}

std::int64_t SimpleDate::dayNumber() const noexcept {
    return dayNumberOf(year_, month_, day_);
}

SimpleDate SimpleDate::fromDayNumber(std::int64_t dayNumber) {
    // Beyond this the year cannot fit 32 bits, and the search below would overflow.
    constexpr std::int64_t kLimit = 800'000'000'000;
    // The limit is only a coarse one, at a year of about 2.19 billion; years between the 32-bit
    // range and that are caught by the numeric_cast at the end. Both exceptions derive from
    // bad_numeric_cast.
    if (dayNumber > kLimit) throw boost::numeric::positive_overflow();
    if (dayNumber < -kLimit) throw boost::numeric::negative_overflow();

    constexpr std::int64_t kDaysPer400Years = 146097;
    // An estimate that the two loops below correct. 738946 gives 5 * 400 + 8461 * 400 / 146097 =
    // 2023, and the second loop moves on to 2024, whose 1 January is 738886. Splitting off whole
    // 400-year blocks keeps the products small.
    std::int64_t year = dayNumber / kDaysPer400Years * 400 + dayNumber % kDaysPer400Years * 400 / kDaysPer400Years;
    while (dayNumberOf(year, 1, 1) > dayNumber) --year;
    while (dayNumberOf(year + 1, 1, 1) <= dayNumber) ++year;

    // Counted from 1: 738946 is day 61 of 2024, and taking off 31 and 29 leaves 1 March. The loop
    // stops at December, so the month never passes 12.
    std::int64_t dayOfYear = dayNumber - dayNumberOf(year, 1, 1) + 1;
    std::int32_t month = 1;
    const auto& lengths = monthLengths(year);
    while (month < 12 && dayOfYear > lengths[month - 1]) dayOfYear -= lengths[month++ - 1];
    return SimpleDate(boost::numeric_cast<std::int32_t>(year), month, static_cast<std::int32_t>(dayOfYear));
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::string day = detail::padded(day_, 2);
    const std::string month = detail::padded(month_, 2);
    const std::string shortYear = detail::padded(year_ % 100, 2);
    const std::string year = detail::padded(year_, 4);
    std::string text(pattern);
    detail::replacePlaceholder(text, "%C", detail::padded(year_ / 100, 2));
    detail::replacePlaceholder(text, "%d", day);
    detail::replacePlaceholder(text, "%D", day + "." + month + "." + shortYear);
    // %e is the month without padding, so March gives "3"; in strftime the same letter means the
    // day of the month.
    detail::replacePlaceholder(text, "%e", std::to_string(month_));
    detail::replacePlaceholder(text, "%F", day + "." + month + "." + year);
    detail::replacePlaceholder(text, "%m", month);
    detail::replacePlaceholder(text, "%y", shortYear);
    detail::replacePlaceholder(text, "%Y", year);
    return text;
}

std::string SimpleDate::toString() const {
    return format("%F");
}

SimpleDate& SimpleDate::operator+=(std::int32_t days) {
    // The sum is formed in 64 bits, and the assignment comes last, so the date keeps its old value
    // when fromDayNumber() throws.
    return *this = fromDayNumber(dayNumber() + days);
}

SimpleDate& SimpleDate::operator-=(std::int32_t days) {
    return *this = fromDayNumber(dayNumber() - days);
}

SimpleDate& SimpleDate::addDayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    // Month 0 adds no month and the year 1 adds no days, so (1, 0, 5) moves the date by exactly 5
    // days.
    return *this = fromDayNumber(dayNumber() + dayNumberOf(year, month, day));
}

SimpleDate& SimpleDate::subtractDayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    return *this = fromDayNumber(dayNumber() - dayNumberOf(year, month, day));
}

SimpleDate operator+(SimpleDate date, std::int32_t days) {
    return date += days;
}

SimpleDate operator-(SimpleDate date, std::int32_t days) {
    return date -= days;
}

}  // namespace tavo::util
