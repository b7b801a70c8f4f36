/*
 * Tests the date functions that rules can call: reading parts, building dates and times from
 * numbers, differences, additions and tests for presence. Most are static and are called without a
 * controller; only the current date, the period date and field access need a run through the
 * fixture. A recurring rule is that a missing input gives a null or open result, an invalid input
 * an invalid one, and an impossible date a value that is no date but carries neither flag.
 */
#include <gtest/gtest.h>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

using boost::posix_time::time_from_string;
using C = RuntimeController;

// The two flags of a QORDate are null, then invalid. Both constants hold no date, so only the
// flags tell them apart.
const QORDate kNull(boost::posix_time::not_a_date_time, true, false);
const QORDate kUngueltig(boost::posix_time::not_a_date_time, false, true);

QORDate am(const char* text) {
    return QORDate(time_from_string(text));
}
QORRationalNumber n(std::int32_t wert) {
    return QORRationalNumber(wert, false, false, false);
}

using DatumControllerTest = ControllerTest;

// Today is the mode's moment cut to midnight, now keeps 14:30, and the period date does not depend
// on the mode at all.
TEST_F(DatumControllerTest, TodayAndNowComeFromTheModeAndThePeriodDateFromTheMetaData) {
    const MainValidatorController& ctl = lauf();
    EXPECT_EQ(datum(ctl.heute()), "2021-Mar-15 00:00:00");
    EXPECT_EQ(datum(ctl.jetzt()), "2021-Mar-15 14:30:00");
    EXPECT_EQ(datum(ctl.datumAusMetadaten()), "2021-Jan-01 00:00:00");
}

// A missing date gives 0 that may be larger or smaller, since any date could still be entered; an
// invalid one gives 0 marked as coming from invalid input. The dates 31 March and 1 November check
// quarters near their edges.
TEST(DatumBuiltinsTest, PartsAndQuartersCarryTheFlagsOfAMissingOrInvalidDate) {
    EXPECT_EQ(zahl(C::quartal(am("2021-11-01 00:00:00"))), "4");
    EXPECT_EQ(zahl(C::quartal(am("2021-01-01 00:00:00"))), "1");
    EXPECT_EQ(zahl(C::quartal(am("2021-03-31 00:00:00"))), "1");
    EXPECT_EQ(zahl(C::quartal(kNull)), "0+-");
    EXPECT_EQ(zahl(C::quartal(kUngueltig)), "0!");
    EXPECT_EQ(zahl(C::monat(kNull)), "0+-");
    EXPECT_EQ(zahl(C::jahr(kUngueltig)), "0!");
    const QORDate d = am("2021-07-04 13:45:59");
    EXPECT_EQ(zahl(C::jahr(d)) + " " + zahl(C::monat(d)) + " " + zahl(C::tag(d)), "2021 7 4");
    EXPECT_EQ(zahl(C::stunde(d)) + " " + zahl(C::minute(d)) + " " + zahl(C::sekunde(d)), "13 45 59");
}

// An impossible day such as 31 February gives no date and no flag. A missing part makes the result
// null, and an invalid part, of either kind, makes it invalid.
TEST(DatumBuiltinsTest, DatesBuiltFromNumbersRefuseDaysTheCalendarLacks) {
    struct Fall {
        QORRationalNumber tag, monat, jahr;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {n(1), n(1), n(2021), "2021-Jan-01 00:00:00"},
        {n(31), n(2), n(2021), "not-a-date-time"},
        {n(0), n(1), n(2021), "not-a-date-time"},
        // Parts outside the calendar are refused before they are narrowed: day 65537 is not day 1.
        {n(65537), n(1), n(2021), "not-a-date-time"},
        {n(-1), n(1), n(2021), "not-a-date-time"},
        {n(1), n(1), QORRationalNumber("99999999999"), "not-a-date-time"},
        {QORRationalNumber::fehlend(), n(1), n(2021), "not-a-date-time n"},
        {n(1), QORRationalNumber::vonUngueltigerEingabe(), n(2021), "not-a-date-time u"},
        {n(1), n(1), QORRationalNumber::ungueltig(), "not-a-date-time u"},
    };
    for (const auto& [tag, monat, jahr, erwartet] : faelle) {
        EXPECT_EQ(datum(C::datum(tag, monat, jahr)), erwartet) << zahl(tag) << "." << zahl(monat) << "." << zahl(jahr);
    }
    // The third argument is the century and the fourth the year within it: 20 * 100 + 21 = 2021.
    EXPECT_EQ(datum(C::datumMitJahrhundert(n(1), n(1), n(20), n(21))), "2021-Jan-01 00:00:00");
    EXPECT_EQ(datum(C::datumMitJahrhundert(n(1), n(1), n(20), QORRationalNumber::fehlend())), "not-a-date-time n");
    // 2,000,000,000 * 100 does not fit into 32 bits, so the century has to be refused rather than
    // wrapped into some valid year.
    EXPECT_EQ(datum(C::datumMitJahrhundert(n(1), n(1), n(2'000'000'000), n(21))), "not-a-date-time");
}

// A time alone is a moment on 1 January 1970. Hours run from 0 to 23, so 24 is refused and not
// carried into the next day.
TEST(DatumBuiltinsTest, TimesAndTheirCombinationWithDates) {
    EXPECT_EQ(datum(C::zeit(n(13), n(5), n(9))), "1970-Jan-01 13:05:09");
    EXPECT_EQ(datum(C::zeit(n(24), n(0), n(0))), "not-a-date-time");
    EXPECT_EQ(datum(C::zeit(n(-1), n(0), n(0))), "not-a-date-time");
    EXPECT_EQ(datum(C::zeit(QORRationalNumber::fehlend(), n(0), n(0))), "not-a-date-time n");

    const QORDate moment = am("2021-07-04 13:45:59.250");
    EXPECT_EQ(datum(C::datumAnteil(moment)), "2021-Jul-04 00:00:00");
    // The quarter of a second is dropped, otherwise the text would show a fraction.
    EXPECT_EQ(datum(C::zeitAnteil(moment)), "1970-Jan-01 13:45:59");
    EXPECT_EQ(datum(C::datumAnteil(kNull)), "not-a-date-time n");
    // The day comes from the first argument and the clock from the second, whose 1970 date is
    // ignored.
    EXPECT_EQ(datum(C::datumMitZeit(am("2021-07-04 00:00:00"), C::zeit(n(8), n(30), n(0)))), "2021-Jul-04 08:30:00");
    EXPECT_EQ(datum(C::datumMitZeit(kNull, C::zeit(n(8), n(30), n(0)))), "not-a-date-time n");
}

// Differences are signed, second minus first: from 1 to 31 January is 30 days or 30 * 24 = 720
// hours, and swapping the dates gives -30.
TEST(DatumBuiltinsTest, ArithmeticCountsUnitsFromTheFirstToTheSecondDate) {
    const QORDate a = am("2021-01-01 00:00:00");
    const QORDate b = am("2021-01-31 00:00:00");
    EXPECT_EQ(zahl(C::differenzTage(a, b)), "30");
    EXPECT_EQ(zahl(C::differenzTage(b, a)), "-30");
    EXPECT_EQ(zahl(C::differenzStunden(a, b)), "720");
    EXPECT_EQ(zahl(C::differenzMonate(a, am("2021-03-01 00:00:00"))), "2");
    // One day short of three years still counts as 2, so nothing is rounded up.
    EXPECT_EQ(zahl(C::differenzJahre(a, am("2023-12-31 00:00:00"))), "2");
    EXPECT_EQ(zahl(C::differenzTage(kNull, b)), "0+-");
    // February 2021 has no day 31, so the result falls back to its last day and does not spill
    // into March.
    EXPECT_EQ(datum(C::addiereMonate(am("2021-01-31 00:00:00"), n(1))), "2021-Feb-28 00:00:00");
    EXPECT_EQ(datum(C::addiereTage(a, n(-1))), "2020-Dec-31 00:00:00");
    EXPECT_EQ(datum(C::addiereSekunden(a, n(61))), "2021-Jan-01 00:01:01");
    EXPECT_EQ(datum(C::addiereJahre(kUngueltig, n(1))), "not-a-date-time u");
}

// `hatKeinDatum` is not the plain negation of `hatDatum`. A missing field is only uncertainly
// without a date, a value that is no date and has no flag certainly so, and for an invalid one the
// answer is false.
TEST_F(DatumControllerTest, DatePresenceTellsAMissingFieldFromAnUnreadableOne) {
    // Both dates are kept by value, so `leer` survives the second `lauf`, which replaces the
    // controller it came from.
    const QORDate leer = lauf().getDatum(id("Datum", {1, 1}));
    daten.mit("/Kopf/Datum", {1, 1}, "20210315");
    const QORDate gesetzt = lauf().getDatum(id("Datum", {1, 1}));
    const QORDate unlesbar(boost::posix_time::not_a_date_time);
    EXPECT_EQ(C::hatKeinDatum(leer), TriState::kWahrUnsicher);
    EXPECT_EQ(C::hatKeinDatum(gesetzt), TriState::kFalsch);
    EXPECT_EQ(C::hatKeinDatum(unlesbar), TriState::kWahr);
    EXPECT_EQ(C::hatKeinDatum(kUngueltig), TriState::kFalsch);
    EXPECT_EQ(C::hatDatum(gesetzt), TriState::kWahr);
    EXPECT_EQ(C::hatDatum(leer), TriState::kFalsch);
    EXPECT_EQ(C::hatDatum(unlesbar), TriState::kFalsch);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
