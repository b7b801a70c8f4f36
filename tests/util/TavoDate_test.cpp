#include "util/TavoDate.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <cstdlib>

#include "util/LocalClock.h"

using tavo::util::SimpleDate;
using tavo::util::SimpleTime;
using tavo::util::TavoDate;

namespace {

TavoDate at(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour = 0, std::int32_t minute = 0,
            std::int32_t second = 0, std::int32_t millisecond = 0) {
    return TavoDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, millisecond));
}

}  // namespace

TEST(TavoDate, ParsesTheCompactTimeStamp) {
    struct Case {
        const char* text;
        TavoDate expected;
    };
    const Case kCases[] = {
        {"20210305090400", at(2021, 3, 5, 9, 4, 0)},
        {"2021", at(2021, 0, 0)},
        {"202103051", at(2021, 3, 5, 1)},
        {" 2021 03 05", at(2021, 3, 5)},
        {"2021x0305", at(2021, 0, 0)},
    };
    for (const auto& [text, expected] : kCases) {
        TavoDate date = at(1999, 9, 9, 9, 9, 9, 9);
        ASSERT_TRUE(TavoDate::parseCompact(text, date)) << text;
        EXPECT_EQ(date.format("%Y|%m|%d|%H|%M|%S|%X"), expected.format("%Y|%m|%d|%H|%M|%S|%X")) << text;
    }
    // Nothing read: false, and the date keeps all its fields.
    for (const char* text : {"", "   ", "x2021", "-"}) {
        TavoDate date = at(1999, 9, 9, 9, 9, 9, 9);
        EXPECT_FALSE(TavoDate::parseCompact(text, date)) << text;
        EXPECT_EQ(date.format("%Y%m%d%H%M%S%X"), "19990909090909009") << text;
    }
}

TEST(TavoDate, FormatsEveryPlaceholder) {
    const TavoDate date = at(2021, 3, 5, 9, 4, 0, 7);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case kCases[] = {
        {"%d.%m.%Y", "05.03.2021"},
        {"%H:%M:%S", "09:04:00"},
        {"%D", "05.03.21"},
        {"%e", "3"},
        {"%F", "05.03.2021"},
        {"%C", "20"},
        {"%y", "21"},
        {"%T", "09:04:00"},
        {"%R", "09:04"},
        {"%X", "007"},
        {"%r", "09:04:00 am"},
        {"%c", "09:04:00 05.03.2021"},
        {"%d %d|100%", "05 05|100%"},
        {"%Q", "%Q"},
    };
    for (const auto& [pattern, expected] : kCases) EXPECT_EQ(date.format(pattern), expected) << pattern;
    EXPECT_EQ(date.toString(), "09:04:00 05.03.2021");
    EXPECT_EQ(SimpleDate(2021, 3, 5).toString(), "05.03.2021");
    EXPECT_EQ(SimpleTime(9, 4, 0, 0).toString(), "09:04:00");
    EXPECT_EQ(SimpleDate(-7, 3, 5).format("%Y"), "-0007");
}

TEST(TavoDate, TwelveHourDial) {
    struct Case {
        std::int32_t hour;
        const char* expected;
    };
    const Case kCases[] = {{0, "12 am"}, {1, "01 am"}, {11, "11 am"}, {12, "12 pm"}, {13, "01 pm"}, {23, "11 pm"}};
    for (const auto& [hour, expected] : kCases) {
        EXPECT_EQ(SimpleTime(hour, 30, 0, 0).format("%I %p"), expected) << hour;
    }
}

TEST(TavoDate, ReadsDayMonthYearAndTime) {
    EXPECT_EQ(TavoDate("05.03.2021 09:04:07"), at(2021, 3, 5, 9, 4, 7));
    EXPECT_EQ(TavoDate("5.3.2021"), at(2021, 3, 5));
    EXPECT_EQ(TavoDate("+5.03.02021 "), at(2021, 3, 5));
    for (const char* text : {"05.03", "05.03.2021.1", "05.03.2021 09:04", "a.b.c", "05.03.2021  09:04:07", ""}) {
        EXPECT_THROW(TavoDate{text}, boost::bad_lexical_cast) << text;
    }
}

TEST(SimpleDate, AddsDaysAcrossMonthsAndYears) {
    struct Case {
        SimpleDate from;
        std::int32_t days;
        SimpleDate expected;
    };
    const Case kCases[] = {
        {{2021, 1, 31}, 1, {2021, 2, 1}},    {{2020, 12, 31}, 1, {2021, 1, 1}},   {{2021, 1, 30}, 1, {2021, 1, 31}},
        {{2020, 2, 28}, 1, {2020, 2, 29}},   {{2021, 12, 30}, 1, {2021, 12, 31}}, {{2021, 3, 1}, -1, {2021, 2, 28}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},   {{1900, 2, 28}, 1, {1900, 3, 1}},    {{1, 1, 1}, 365, {2, 1, 1}},
        {{2021, 3, 5}, 36524, {2121, 3, 5}},  // 2100 is no leap year
    };
    for (const auto& [from, days, expected] : kCases) {
        const SimpleDate result = from + days;
        EXPECT_EQ(result.format("%Y-%m-%d"), expected.format("%Y-%m-%d")) << from.toString() << " + " << days;
        EXPECT_EQ((result - days).format("%Y-%m-%d"), from.format("%Y-%m-%d")) << from.toString();
    }
    EXPECT_EQ(SimpleDate(1, 1, 1).dayNumber(), 1);
    EXPECT_EQ(SimpleDate(2021, 3, 5).dayNumber(), 737854);
    EXPECT_THROW(SimpleDate(2'147'483'000, 1, 1) += 2'000'000, boost::numeric::bad_numeric_cast);
    // The three-number forms move by the day number of the numbers: (0, 0, 5) is 5 - 365 days.
    EXPECT_EQ(SimpleDate(2021, 3, 5).addDayNumberOf(0, 0, 5).format("%Y-%m-%d"), "2020-03-10");
    EXPECT_EQ(SimpleDate(2020, 3, 10).subtractDayNumberOf(0, 0, 5).format("%Y-%m-%d"), "2021-03-05");
}

TEST(SimpleDate, UncheckedMonthsStayInsideTheTable) {
    // A month past December counts all twelve, one before January none.
    EXPECT_EQ(SimpleDate(2021, 13, 1).dayNumber(), SimpleDate(2022, 1, 1).dayNumber());
    EXPECT_EQ(SimpleDate(2021, 99, 1).dayNumber(), SimpleDate(2022, 1, 1).dayNumber());
    EXPECT_EQ(SimpleDate(2021, -5, 1).dayNumber(), SimpleDate(2021, 1, 1).dayNumber());
    EXPECT_EQ(SimpleDate::monthLength(2021, 13), 0);
    EXPECT_EQ(SimpleDate::monthLength(2024, 2), 29);
    EXPECT_LT(SimpleDate(2021, 3, 5), SimpleDate(2021, 3, 6));
    EXPECT_EQ(SimpleDate(2021, 1, 32), SimpleDate(2021, 2, 1));
}

TEST(SimpleTime, MillisecondsOfTheDay) {
    EXPECT_EQ(SimpleTime(25, 0, 0, 0).millisecondsOfDay(), 0);
    EXPECT_EQ(SimpleTime(23, 60, -1, 5).millisecondsOfDay(), 23 * 3'600'000 + 5);
    EXPECT_EQ(SimpleTime(1, 2, 3, 4).millisecondsOfDay(), 3'723'004);

    SimpleTime time(23, 0, 0, 0);
    EXPECT_EQ(time.add(SimpleTime(2, 30, 0, 1)), 1);
    EXPECT_EQ(time.toString() + "." + time.format("%X"), "01:30:00.001");
    EXPECT_EQ(time.subtract(SimpleTime(2, 0, 0, 0)), 0);
    EXPECT_EQ(time.toString() + "." + time.format("%X"), "00:29:59.999");
    time.setMillisecondsOfDay(SimpleTime::kMillisecondsPerDay);
    EXPECT_EQ(time.toString() + "." + time.format("%X"), "00:00:00.000");
    EXPECT_GT(SimpleTime(10, 0, 0, 0), SimpleTime(9, 59, 59, 999));
}

TEST(TavoDate, DifferenceAndOrder) {
    const TavoDate::Difference d = at(2021, 3, 5, 9, 4, 7, 8) - at(2021, 3, 3, 10, 0, 0, 0);
    EXPECT_EQ(d.sign, 1);
    EXPECT_EQ(d.days, 1);
    EXPECT_EQ(d.hours, 23);
    EXPECT_EQ(d.minutes, 4);
    EXPECT_EQ(d.seconds, 7);
    EXPECT_EQ(d.milliseconds, 8);
    const TavoDate::Difference back = at(2021, 3, 3) - at(2021, 3, 5, 1, 0, 0, 500);
    EXPECT_EQ(back.sign, -1);
    EXPECT_EQ(back.days, 2);
    EXPECT_EQ(back.hours, 1);
    EXPECT_EQ(back.minutes, 0);
    EXPECT_EQ(back.milliseconds, 500);
    EXPECT_EQ((at(2021, 3, 3) - at(2021, 3, 3)).sign, 0);
    EXPECT_THROW(at(20'000'000, 1, 1) - at(1, 1, 1), boost::numeric::bad_numeric_cast);

    // Far-off dates still compare exactly, though their millisecond count does not fit 64 bits.
    EXPECT_LT(at(2'000'000'000, 1, 1), at(2'000'000'000, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(at(2021, 3, 5, 0, 0, 0, 86'400'000), at(2021, 3, 6));
    EXPECT_THROW(at(2'000'000'000, 1, 1).toMilliseconds(), boost::numeric::bad_numeric_cast);
    EXPECT_LT(at(2021, 3, 5, 23, 59, 59, 999), at(2021, 3, 6));
    EXPECT_EQ(at(2021, 3, 5).toMilliseconds(), 737854LL * 86'400'000);
}

TEST(TavoDate, NowIsOneReadingOfTheClock) {
    // Only the shape can be checked without depending on today's date.
    const TavoDate now;
    EXPECT_GE(now.month(), 1);
    EXPECT_LE(now.month(), 12);
    EXPECT_GE(now.day(), 1);
    EXPECT_LE(now.day(), SimpleDate::monthLength(now.year(), now.month()));
    EXPECT_LT(now.hour(), 24);
    EXPECT_LT(now.millisecond(), 1000);
    const SimpleDate before;
    const TavoDate between;
    const SimpleDate after;
    EXPECT_LE(before, between);
    EXPECT_LE(static_cast<const SimpleDate&>(between), after);

    const tavo::util::TimeOfDay clock = tavo::util::currentTimeOfDay();
    EXPECT_GT(clock.seconds, 1'600'000'000);  // after September 2020, whenever the test runs
    EXPECT_LT(clock.microseconds, 1'000'000);
    EXPECT_LE(std::abs(clock.minutesWest), 16 * 60);
}
