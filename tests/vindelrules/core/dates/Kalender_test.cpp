/*
 * Checks the calendar helpers that build a time from numbers, join a date with a time of day,
 * expand two-digit years and test a text at fixed positions. Impossible parts are answered with
 * not_a_date_time or false rather than an exception. The last test covers parseDatumBereich, which
 * gives the two ends of a range their years and can move one of them across the turn of the year.
 */
#include "vindelrules/core/dates/Kalender.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <limits>

#include "vindelrules/core/dates/DatumBereichText.h"

using namespace vindelrules_39_0;
namespace pt = boost::posix_time;

namespace {

pt::ptime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return pt::ptime(boost::gregorian::date(year, month, day),
                     pt::hours(hour) + pt::minutes(minute) + pt::seconds(second));
}

}  // namespace

TEST(Kalender, BuildsDatesAndTimesOrNotADateTime) {
    EXPECT_EQ(erzeugeDatum(5, 3, 2021), at(2021, 3, 5));
    EXPECT_EQ(erzeugeDatum(29, 2, 2024), at(2024, 2, 29));
    EXPECT_EQ(erzeugeZeit(23, 59, 59), at(1970, 1, 1, 23, 59, 59));
    const std::int64_t kWrapsTo1 = 65537;  // the 16-bit parts of the date library would read 1
    const std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    // The parts must be checked at their full 64-bit width before they reach the date library:
    // 65536 + 2021 would read as 2021 in 16 bits. The years 1399 and 10000 lie just outside the
    // calendar, as 24, 60 and 60 do for the time.
    for (const pt::ptime& refused :
         {erzeugeDatum(31, 4, 2021), erzeugeDatum(29, 2, 2021), erzeugeDatum(kWrapsTo1, 3, 2021),
          erzeugeDatum(5, kWrapsTo1, 2021), erzeugeDatum(5, 3, 65536 + 2021), erzeugeDatum(0, 3, 2021),
          erzeugeDatum(5, 3, 1399), erzeugeDatum(1, 1, 10000), erzeugeDatum(kHuge, kHuge, kHuge), erzeugeZeit(24, 0, 0),
          erzeugeZeit(0, 60, 0), erzeugeZeit(0, 0, 60), erzeugeZeit(-1, 0, 0), erzeugeZeit(kHuge, 0, 0)}) {
        EXPECT_TRUE(refused.is_not_a_date_time()) << refused;
    }
}

TEST(Kalender, JoinsDateAndTime) {
    // The date comes from the first argument and the time of day from the second; 01:02:03 and 1
    // January 1970 are both dropped.
    EXPECT_EQ(verbindeDatumUndZeit(at(2021, 3, 5, 1, 2, 3), at(1970, 1, 1, 14, 7, 9)), at(2021, 3, 5, 14, 7, 9));
    EXPECT_TRUE(verbindeDatumUndZeit(pt::not_a_date_time, at(1970, 1, 1)).is_not_a_date_time());
    EXPECT_TRUE(verbindeDatumUndZeit(at(2021, 3, 5), pt::not_a_date_time).is_not_a_date_time());
}

TEST(Kalender, TwoDigitYearsLieInThePastCentury) {
    // Picks the latest year with these two digits that isn't after the given one: in 2021, 21
    // stays 2021 while 22 falls back to 1922.
    EXPECT_EQ(jahrAusZweiStellen(99, 2021), 1999);
    EXPECT_EQ(jahrAusZweiStellen(21, 2021), 2021);
    EXPECT_EQ(jahrAusZweiStellen(22, 2021), 1922);
    EXPECT_EQ(jahrAusZweiStellen(0, 2000), 2000);
}

TEST(Kalender, FixedPositionCheck) {
    struct Case {
        const char* text;
        const char* muster;
        bool expected;
    };
    // Places that stand for a number must hold digits, so +5 is refused. Unlike in DatumParser, yy
    // is accepted here. A day needs its month, which rules out 05.2021 under dd.yyyy, and without
    // a year 29.02 doesn't pass.
    const Case kCases[] = {
        {"05.03.2021", "dd.MM.yyyy", true},
        {"29.02.2024", "dd.MM.yyyy", true},
        {"29.02.2021", "dd.MM.yyyy", false},
        {"29.02", "dd.MM", false},
        {"31.12.99", "dd.MM.yy", true},
        {"32.12.99", "dd.MM.yy", false},
        {"00.12.2021", "dd.MM.yyyy", false},
        {"05.13.2021", "dd.MM.yyyy", false},
        {"13.2021", "MM.yyyy", false},
        {"12.2021", "MM.yyyy", true},
        {"2021", "yyyy", true},
        {"20x1", "yyyy", false},
        {"05.2021", "dd.yyyy", false},
        {"5.3.2021", "dd.MM.yyyy", false},
        {"+5.03.2021", "dd.MM.yyyy", false},
        {"abc", "xyz", false},
        {"", "", false},
    };
    for (const auto& [text, muster, expected] : kCases) {
        EXPECT_EQ(istGueltigesDatumNachMuster(text, muster), expected) << text << " / " << muster;
    }
}

TEST(Kalender, RangesWithoutYearsWrapAroundTheTurnOfTheYear) {
    struct Case {
        const char* bereich;
        Jahreswechsel regel;
        const char* beginn;
        const char* ende;
    };
    // The rule takes effect when the beginning lies after the end within the same year. 01.12. to
    // 31.01. then starts in 2020 or ends in 2022, and under Keiner stays reversed. A range already
    // in order keeps 2021 on both ends, and so does one whose beginning can't be read.
    const Case kCases[] = {
        {"01.12.-31.01.", Jahreswechsel::BeginnImVorjahr, "01.12.2020", "31.01.2021"},
        {"01.12.-31.01.", Jahreswechsel::EndeImFolgejahr, "01.12.2021", "31.01.2022"},
        {"01.12.-31.01.", Jahreswechsel::Keiner, "01.12.2021", "31.01.2021"},
        {"01.01.-31.12.", Jahreswechsel::BeginnImVorjahr, "01.01.2021", "31.12.2021"},
        {"xx.12.-31.01.", Jahreswechsel::BeginnImVorjahr, "xx.12.2021", "31.01.2021"},
    };
    for (const auto& [bereich, regel, beginn, ende] : kCases) {
        const auto [von, bis] = parseDatumBereich(bereich, "-", "dd.MM.", true, 2021, regel);
        EXPECT_EQ(von.text(), beginn) << bereich;
        EXPECT_EQ(bis.text(), ende) << bereich;
        EXPECT_EQ(von.muster(), "dd.MM.yyyy") << bereich;
    }
}
