/*
 * Checks date arithmetic on QORDate and the overlap rules of DatumBereich. dateAdd, datePart and
 * dateDifference take a unit code and pass the missing and invalid flags of their inputs on to the
 * result, so the tests look at value and flags alike. Amounts are given as text with a decimal
 * comma, and wertVon reduces number results to short strings that fit the tables. Sums that leave
 * the calendar of Boost, years 1400 to 9999, must raise std::out_of_range.
 */
#include "vindelrules/core/dates/DatumArithmetik.h"

#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>

#include "vindelrules/core/dates/DatumBereich.h"

using namespace vindelrules_39_0;
namespace pt = boost::posix_time;

namespace {

pt::ptime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return pt::ptime(boost::gregorian::date(year, month, day),
                     pt::hours(hour) + pt::minutes(minute) + pt::seconds(second));
}

QORDate datum(const pt::ptime& wert) {
    return QORDate(wert);
}

QORRationalNumber zahl(const char* text) {
    return QORRationalNumber(std::string(text));
}

// The held value of a number result, or a word for its flags.
std::string wertVon(const QORRationalNumber& n) {
    // The invalid flag is asked first, so a number carrying both kinds of flag reads vonUngueltig.
    if (n.isFromInvalid()) return "vonUngueltig";
    if (n.mayBeLarger() || n.mayBeSmaller()) return "fehlend";
    return n.getRationalNumber().toBruchString();
}

}  // namespace

TEST(DatumArithmetik, AddsInEachUnit) {
    struct Case {
        pt::ptime von;
        const char* anzahl;
        std::int32_t einheit;
        pt::ptime expected;
    };
    // Months keep the day if the target month has it and else take its last day: 31 January plus 1
    // gives 28 February, but 28 February plus 1 gives 28 March. Years keep the end of a month
    // instead: 28 February 2023 plus 1 gives 29 February 2024. Fractions are cut toward zero, so
    // 2,9 days add 2 and -2,9 take off 2. The unknown unit 99 counts seconds: 3000000000 of them
    // are 34722 days, 5 hours and 20 minutes.
    const Case kCases[] = {
        {at(2021, 1, 31), "1", Zeiteinheit::kMonat, at(2021, 2, 28)},
        {at(2021, 1, 31), "13", Zeiteinheit::kMonat, at(2022, 2, 28)},
        {at(2024, 2, 29), "12", Zeiteinheit::kMonat, at(2025, 2, 28)},
        {at(2023, 2, 28), "1", Zeiteinheit::kMonat, at(2023, 3, 28)},
        {at(2021, 4, 30), "1", Zeiteinheit::kMonat, at(2021, 5, 30)},
        {at(2021, 3, 31), "-1", Zeiteinheit::kMonat, at(2021, 2, 28)},
        {at(2024, 2, 29), "1", Zeiteinheit::kJahr, at(2025, 2, 28)},
        {at(2023, 2, 28), "1", Zeiteinheit::kJahr, at(2024, 2, 29)},
        {at(2021, 3, 5), "2,9", Zeiteinheit::kTag, at(2021, 3, 7)},
        {at(2021, 3, 5), "-2,9", Zeiteinheit::kTag, at(2021, 3, 3)},
        {at(2021, 3, 5, 23), "2", Zeiteinheit::kStunde, at(2021, 3, 6, 1)},
        {at(2021, 3, 5), "-1", Zeiteinheit::kMinute, at(2021, 3, 4, 23, 59)},
        {at(2021, 3, 5), "61", Zeiteinheit::kSekunde, at(2021, 3, 5, 0, 1, 1)},
        {at(2021, 3, 5), "3000000000", 99, at(2116, 3, 29, 5, 20)},  // more seconds than 32 bits hold
    };
    for (const auto& [von, anzahl, einheit, expected] : kCases) {
        const QORDate result = dateAdd(datum(von), zahl(anzahl), einheit);
        EXPECT_EQ(result.value(), expected) << von << " + " << anzahl << " in " << einheit;
        EXPECT_FALSE(result.isNull() || result.isInvalid()) << von << " + " << anzahl;
    }
}

TEST(DatumArithmetik, AddingCarriesTheFlags) {
    // A missing amount leaves the date where it is but marks the result null, since the real sum
    // isn't known.
    const QORDate uncertain = dateAdd(datum(at(2021, 3, 5)), QORRationalNumber::fehlend(), Zeiteinheit::kTag);
    EXPECT_EQ(uncertain.value(), at(2021, 3, 5));
    EXPECT_TRUE(uncertain.isNull());
    EXPECT_FALSE(uncertain.isInvalid());

    // The null flag doesn't stop the calculation: the held date still moves on by a day and the
    // flag goes with it.
    const QORDate fromNull = dateAdd(QORDate(at(2021, 3, 5), true), zahl("1"), Zeiteinheit::kTag);
    EXPECT_EQ(fromNull.value(), at(2021, 3, 6));
    EXPECT_TRUE(fromNull.isNull());

    struct Case {
        QORDate von;
        QORRationalNumber anzahl;
        bool isNull;
    };
    // These inputs leave no usable date. The result then carries exactly one flag: null if the
    // date was already null, invalid otherwise.
    const Case kInvalid[] = {
        {QORDate(at(2021, 3, 5), false, true), zahl("1"), false},
        {datum(at(2021, 3, 5)), QORRationalNumber::vonUngueltigerEingabe(), false},
        {datum(pt::not_a_date_time), zahl("1"), false},
        {datum(at(2021, 3, 5)), QORRationalNumber::ungueltig(), false},
        {QORDate(pt::not_a_date_time, true), zahl("1"), true},
    };
    for (const auto& [von, anzahl, isNull] : kInvalid) {
        const QORDate result = dateAdd(von, anzahl, Zeiteinheit::kTag);
        EXPECT_TRUE(result.value().is_not_a_date_time());
        EXPECT_EQ(result.isNull(), isNull);
        EXPECT_EQ(result.isInvalid(), !isNull);
    }
}

TEST(DatumArithmetik, LeavingTheCalendarRaisesTheRangeError) {
    // At 23:00 on the last day a single hour already leaves the calendar, while a single second
    // doesn't, hence the skipped pair below.
    const QORDate late = datum(at(9999, 12, 31, 23));
    // 65536 becomes 0 when cut to 16 bits, and the last amount is the largest signed 64-bit value.
    // A narrowed or overflowing count could land on a valid date and hide the range error.
    for (const char* anzahl : {"1", "65536", "9223372036854775807"}) {
        for (const std::int32_t einheit : {Zeiteinheit::kJahr, Zeiteinheit::kMonat, Zeiteinheit::kTag,
                                           Zeiteinheit::kStunde, Zeiteinheit::kSekunde}) {
            if (einheit == Zeiteinheit::kSekunde && std::string(anzahl) == "1") continue;
            EXPECT_THROW(dateAdd(late, zahl(anzahl), einheit), std::out_of_range) << anzahl << " in " << einheit;
        }
    }
    EXPECT_THROW(dateAdd(datum(at(1400, 1, 1)), zahl("-1"), Zeiteinheit::kTag), std::out_of_range);
    // This amount is 0 in its lower 32 bits, so a narrowed count would quietly return the date
    // unchanged.
    EXPECT_THROW(dateAdd(datum(at(2021, 3, 5)), zahl("-4294967296"), Zeiteinheit::kMonat), std::out_of_range);
}

TEST(DatumArithmetik, TakesParts) {
    // The parts all have different values, so a mix-up of two units shows. Unit 99 reads the
    // seconds, in line with dateAdd.
    const QORDate wert = datum(at(2021, 3, 5, 14, 7, 9));
    const std::pair<std::int32_t, const char*> kCases[] = {
        {Zeiteinheit::kJahr, "2021"},
        {Zeiteinheit::kMonat, "3"},
        {Zeiteinheit::kTag, "5"},
        {Zeiteinheit::kStunde, "14"},
        {Zeiteinheit::kMinute, "7"},
        {Zeiteinheit::kSekunde, "9"},
        {99, "9"},
    };
    for (const auto& [einheit, expected] : kCases) EXPECT_EQ(wertVon(datePart(wert, einheit)), expected) << einheit;
    // A date without a value yields a plain 0 with no flag; the flags in the next two lines come
    // from the input's own flags.
    EXPECT_EQ(wertVon(datePart(datum(pt::not_a_date_time), Zeiteinheit::kJahr)), "0");
    EXPECT_EQ(wertVon(datePart(QORDate(at(2021, 3, 5), true), Zeiteinheit::kJahr)), "fehlend");
    EXPECT_EQ(wertVon(datePart(QORDate(at(2021, 3, 5), false, true), Zeiteinheit::kJahr)), "vonUngueltig");
}

TEST(DatumArithmetik, MeasuresTheDifference) {
    struct Case {
        pt::ptime a;
        pt::ptime b;
        std::int32_t einheit;
        const char* expected;
    };
    // Counts the whole units from a to b, negative if b is earlier, and cuts toward zero. Years
    // follow the rule of dateAdd: 28 February 2023 plus a year is 29 February 2024, so 28 February
    // 2024 is still 0 years away, though 12 months. The full calendar spans 8599 years and 11
    // whole months, that is 103199 months, and its seconds exceed 32 bits. The rows ending in
    // December 9999 must not fail because the next month lies outside the calendar.
    const Case kCases[] = {
        {at(2021, 1, 31), at(2021, 2, 28), Zeiteinheit::kMonat, "1"},
        {at(2021, 1, 31), at(2021, 2, 28), Zeiteinheit::kTag, "28"},
        {at(2023, 2, 28), at(2024, 2, 28), Zeiteinheit::kJahr, "0"},
        {at(2023, 2, 28), at(2024, 2, 28), Zeiteinheit::kMonat, "12"},
        {at(2024, 2, 29), at(2025, 2, 28), Zeiteinheit::kJahr, "1"},
        {at(2021, 3, 5), at(2020, 3, 6), Zeiteinheit::kJahr, "0"},
        {at(2021, 3, 5), at(2020, 3, 5), Zeiteinheit::kJahr, "-1"},
        {at(2021, 3, 5), at(2021, 1, 4), Zeiteinheit::kMonat, "-2"},
        {at(2021, 1, 1), at(2021, 1, 2, 23), Zeiteinheit::kTag, "1"},
        {at(2021, 1, 2, 23), at(2021, 1, 1), Zeiteinheit::kTag, "-1"},
        {at(2021, 3, 5, 10), at(2021, 3, 5, 9), Zeiteinheit::kStunde, "-1"},
        {at(2021, 3, 5, 10), at(2021, 3, 5, 10, 1, 59), Zeiteinheit::kMinute, "1"},
        {at(1400, 1, 1), at(9999, 12, 31), Zeiteinheit::kSekunde, "271389657600"},
        {at(1400, 1, 1), at(9999, 12, 31), Zeiteinheit::kMonat, "103199"},
        {at(9999, 1, 1), at(9999, 12, 31), Zeiteinheit::kMonat, "11"},
    };
    for (const auto& [a, b, einheit, expected] : kCases) {
        EXPECT_EQ(wertVon(dateDifference(datum(a), datum(b), einheit)), expected) << a << " to " << b;
    }
    const QORDate wert = datum(at(2021, 3, 5));
    EXPECT_EQ(wertVon(dateDifference(wert, datum(pt::not_a_date_time), Zeiteinheit::kTag)), "0");
    EXPECT_EQ(wertVon(dateDifference(QORDate(at(2021, 3, 5), true), wert, Zeiteinheit::kTag)), "fehlend");
    EXPECT_EQ(wertVon(dateDifference(wert, QORDate(at(2021, 3, 5), false, true), Zeiteinheit::kTag)), "vonUngueltig");
}

// Both ends belong to a range, so q1 and q2 overlap through 31 March alone.
TEST(DatumBereich, OverlapsIncludeTouchingEnds) {
    const DatumBereich q1(at(2021, 1, 1), at(2021, 3, 31), nullptr);
    const DatumBereich q2(at(2021, 3, 31), at(2021, 6, 30), nullptr);
    const DatumBereich q3(at(2021, 7, 1), at(2021, 9, 30), nullptr);
    // An end before the beginning can be constructed but isn't valid, and such a range overlaps
    // nothing, whichever side it is on.
    const DatumBereich leer(at(2021, 6, 30), at(2021, 1, 1), nullptr);
    EXPECT_TRUE(q1.ueberschneidet(q2));
    EXPECT_TRUE(q2.ueberschneidet(q1));
    EXPECT_FALSE(q1.ueberschneidet(q3));
    EXPECT_FALSE(leer.istGueltig());
    EXPECT_FALSE(leer.ueberschneidet(q1));
    EXPECT_FALSE(q1.ueberschneidet(leer));
    // Only the last range of the list touches q3, on 30 September; one hit is enough, and an empty
    // list has none.
    EXPECT_TRUE(q3.ueberschneidetEines({q1, q2, DatumBereich(at(2021, 9, 30), at(2021, 12, 31), nullptr)}));
    EXPECT_FALSE(q3.ueberschneidetEines({q1, q2}));
    EXPECT_FALSE(q3.ueberschneidetEines({}));
    try {
        // Unlike reversed ends, a missing end is refused by the constructor itself. ADD_FAILURE
        // catches the case where nothing is thrown.
        DatumBereich(at(2021, 1, 1), pt::not_a_date_time, nullptr);
        ADD_FAILURE() << "a range needs real ends";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}
