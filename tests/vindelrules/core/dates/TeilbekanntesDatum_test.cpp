/*
 * Checks dates whose day, month or year is unknown, which the text shows as zeros. pruefe judges
 * such a text under one of four kinds, unknownParts swaps the zeros for real values and reports
 * which parts it changed, and ersetzeUnbekannteTeile uses that report to put them back. Other
 * functions fill gaps to suit one end of a range. parseTeilbekanntesDatum turns a text into a
 * point in time that sorts behind the period it may stand for.
 */
#include "vindelrules/core/dates/TeilbekanntesDatum.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>

using namespace vindelrules_39_0;
namespace pt = boost::posix_time;
namespace tb = vindelrules_39_0::TeilbekanntesDatum;

namespace {

// The last argument counts back from the midnight that ends the day: 3 gives 23:59:59.997. Its
// default of -1 means the start of the day instead.
pt::ptime at(int year, int month, int day, int millisecondsBeforeMidnight = -1) {
    const pt::ptime midnight(boost::gregorian::date(year, month, day));
    if (millisecondsBeforeMidnight < 0) return midnight;
    return midnight + pt::hours(24) - pt::milliseconds(millisecondsBeforeMidnight);
}

// Returning a text when nothing is thrown makes a missing exception show up as an ordinary
// mismatch.
std::string messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

}  // namespace

TEST(TeilbekanntesDatum, ChecksUnknownPartsAgainstTheArt) {
    struct Case {
        const char* text;
        const char* muster;
        std::int32_t codes[4];  // under TeilBekanntArt 0 to 3
    };
    // Kind 0 takes every row. Kind 1 allows an unknown day alone, kind 2 also day and month
    // together, and kind 3 beyond that a date with all three unknown. A known day with an unknown
    // month fails under kinds 1 to 3. There an unknown part must also be written with two zeros:
    // 00.05.2021 gives 0 but 0.5.2021 gives 60.
    const Case kCases[] = {
        {"15.06.2021", "dd.MM.yyyy", {0, 0, 0, 0}},
        {"00.05.2021", "dd.MM.yyyy", {0, 0, 0, 0}},
        {"00.00.2021", "dd.MM.yyyy", {0, 53, 0, 0}},
        {"01.00.2021", "dd.MM.yyyy", {0, 53, 56, 56}},
        {"00.00.0000", "dd.MM.yyyy", {0, 53, 55, 0}},
        {"15.06.0000", "dd.MM.yyyy", {0, 55, 55, 58}},
        {"00.06.0000", "dd.MM.yyyy", {0, 55, 55, 58}},
        {"0.5.2021", "d.M.yyyy", {0, 60, 60, 60}},
        {"0.00.2021", "d.MM.yyyy", {0, 60, 61, 61}},
        {"1.0.2021", "d.M.yyyy", {0, 54, 57, 57}},
        {"00.0.2021", "dd.M.yyyy", {0, 54, 59, 59}},
        {"00.0.0000", "dd.M.yyyy", {0, 54, 59, 62}},
        {"20210000", "yyyyMMdd", {0, 53, 0, 0}},
        {"00000000", "yyyyMMdd", {0, 53, 55, 0}},
        {"0000", "yyyy", {0, 55, 55, 58}},
    };
    for (const auto& [text, muster, codes] : kCases) {
        for (std::int32_t art = 0; art < 4; ++art) {
            EXPECT_EQ(tb::pruefe(DatumText(text, muster), art), codes[art]) << text << " under " << art;
        }
    }
    EXPECT_EQ(messageOf([] { tb::pruefe(DatumText("01.01.2021", "dd.MM.yyyy"), 4); }),
              "Unbekannte Art der Teilbekanntheit: '4");
}

TEST(TeilbekanntesDatum, ReplacesAndRestoresUnknownParts) {
    DatumText datum("00.00.2021", "dd.MM.yyyy");
    // The call changes datum as well as returning a list. The list has to be kept, since
    // 01.01.2021 no longer shows which parts were unknown.
    const std::vector<DatumTeil> replaced = tb::unknownParts(datum);
    EXPECT_EQ(datum.text(), "01.01.2021");
    EXPECT_EQ(replaced, (std::vector<DatumTeil>{DatumTeil::TAG, DatumTeil::MONAT}));
    ersetzeUnbekannteTeile(datum, replaced);
    EXPECT_EQ(datum.text(), "00.00.2021");

    DatumText fixed("00000000", "yyyyMMdd");
    // An unknown year becomes 2000 and unknown day and month become 01, which yields a date that
    // exists.
    EXPECT_EQ(tb::unknownParts(fixed), (std::vector<DatumTeil>{DatumTeil::TAG, DatumTeil::MONAT, DatumTeil::JAHR}));
    EXPECT_EQ(fixed.text(), "20000101");
    EXPECT_TRUE(tb::istUnbekannt(DatumText("0000", "yyyy"), DatumTeil::JAHR));
    EXPECT_TRUE(tb::istJahrUnbekannt(DatumText("00.00.0000", "dd.MM.yyyy")));
    // A part that the pattern doesn't contain isn't an unknown one.
    EXPECT_FALSE(tb::istJahrUnbekannt(DatumText("00.00", "dd.MM")));
}

TEST(TeilbekanntesDatum, FindsAndWritesParts) {
    // The text is cut at the dash, the first separator of its pattern, so the time stays attached
    // to the day. Without separators the part is taken by its position, as in the next line.
    EXPECT_EQ(tb::teilText(DatumText("2021-03-05T14:07", "yyyy-MM-dd'T'HH:mm"), DatumTeil::TAG), "05T14:07");
    EXPECT_EQ(tb::teilText(DatumText("20210305", "yyyyMMdd"), DatumTeil::MONAT), "03");
    EXPECT_EQ(tb::teilText(DatumText("05.2021", "MM.yyyy"), DatumTeil::TAG), "");
    // The result is the index among the separated parts, not a character offset: the year is the
    // third part.
    EXPECT_EQ(tb::partPosition("dd.MM.yyyy", ".", DatumTeil::JAHR), 2U);
    EXPECT_EQ(messageOf([] { tb::partPosition("dd.MM", ".", DatumTeil::JAHR); }),
              "Illegales TeilbekanntesDatum dd.MM, .");

    DatumText datum("05.03.2021", "dd.MM.yyyy");
    // The result tells whether the text changed, so writing the same month again gives false.
    // ersetzeWennUnbekannt leaves the known day 05 alone.
    EXPECT_TRUE(tb::setzeTeil(datum, DatumTeil::MONAT, "12"));
    EXPECT_EQ(datum.text(), "05.12.2021");
    EXPECT_FALSE(tb::setzeTeil(datum, DatumTeil::MONAT, "12"));
    EXPECT_FALSE(tb::ersetzeWennUnbekannt(datum, DatumTeil::TAG, "01"));

    // A text shorter than its pattern gives no part and is not written beyond its end.
    const DatumText kShort[] = {DatumText("0", "yyyyMMdd"), DatumText("05", "dd.MM.yyyy"), DatumText("", "yyyyMMdd")};
    for (DatumText kurz : kShort) {
        // In yyyyMMdd the year starts at offset 0, so the short text 0 comes back as it is, while
        // the day would start at offset 6, beyond the end. With dots it is the reverse: 05 is the
        // day, and there is no third part.
        EXPECT_EQ(tb::teilText(kurz, DatumTeil::JAHR), kurz.muster() == "yyyyMMdd" ? kurz.text() : "") << kurz.text();
        EXPECT_EQ(tb::teilText(kurz, DatumTeil::TAG), kurz.muster() == "yyyyMMdd" ? "" : kurz.text()) << kurz.text();
        const std::string before = kurz.text();
        EXPECT_FALSE(tb::setzeTeil(kurz, DatumTeil::JAHR, "2000")) << before;
        EXPECT_EQ(kurz.text(), before);
    }

    // These aren't the letters of the patterns: year and day are J and T here, but y and d there.
    EXPECT_EQ(DatumTeil::fuerBuchstabe('J'), DatumTeil::JAHR);
    EXPECT_EQ(DatumTeil::fuerBuchstabe('M'), DatumTeil::MONAT);
    EXPECT_EQ(DatumTeil::fuerBuchstabe('T'), DatumTeil::TAG);
    EXPECT_EQ(messageOf([] { DatumTeil::fuerBuchstabe('X'); }), "Unerlaubte Eingabe X");
}

TEST(TeilbekanntesDatum, CompletesForOneEndOfARange) {
    struct Case {
        const char* text;
        const char* muster;
        const char* beginn;
        const char* ende;
    };
    // Zeros become the earliest value for the beginning and the latest for the end, and known
    // parts stay. The last day follows from the month and the leap year: 00.02.2024 ends on
    // 29.02.2024.
    const Case kCases[] = {
        {"00.00.2024", "dd.MM.yyyy", "01.01.2024", "31.12.2024"},
        {"00.02.2024", "dd.MM.yyyy", "01.02.2024", "29.02.2024"},
        {"15.00.2021", "dd.MM.yyyy", "15.01.2021", "15.12.2021"},
        {"05.03.2021", "dd.MM.yyyy", "05.03.2021", "05.03.2021"},
        {"20210400", "yyyyMMdd", "20210401", "20210430"},
    };
    for (const auto& [text, muster, beginn, ende] : kCases) {
        DatumText start(text, muster);
        DatumText end(text, muster);
        tb::ersetzeFuerBereich(start, DatumOption::BEGINN);
        tb::ersetzeFuerBereich(end, getDatumOption(false));
        EXPECT_EQ(start.text(), beginn) << text;
        EXPECT_EQ(end.text(), ende) << text;
    }
    EXPECT_EQ(DatumOption::BEGINN.getWert(), 0);
    EXPECT_EQ(DatumOption::ENDE.monatText(), "12");
    EXPECT_EQ(getDatumOption(true), DatumOption::BEGINN);
}

TEST(TeilbekanntesDatum, CompletesARangeBoundWithoutDayOrMonth) {
    struct Case {
        const char* text;
        const char* muster;
        pt::ptime beginn;
        pt::ptime ende;
    };
    // Here the parts are absent from the pattern instead of written as zeros. The year argument
    // counts only where the pattern has none, as for 31.12; the other rows keep their own.
    const Case kCases[] = {
        {"05.2021", "MM.yyyy", at(2021, 5, 1), at(2021, 5, 31)},
        {"2021", "yyyy", at(2021, 1, 1), at(2021, 12, 31)},
        {"02.2024", "MM.yyyy", at(2024, 2, 1), at(2024, 2, 29)},
        {"31.12", "dd.MM", at(2021, 12, 31), at(2021, 12, 31)},
        {"xx.2021", "MM.yyyy", pt::ptime(pt::not_a_date_time), pt::ptime(pt::not_a_date_time)},
    };
    for (const auto& [text, muster, beginn, ende] : kCases) {
        EXPECT_EQ(DatumText(text, muster).toDatumFuerBereich(2021, DatumOption::BEGINN), beginn) << text;
        EXPECT_EQ(DatumText(text, muster).toDatumFuerBereich(2021, DatumOption::ENDE), ende) << text;
    }
    DatumText datum("05.2021", "MM.yyyy");
    // Text and pattern grow together, and the existing separator is reused. A lone year has none,
    // so 2021 becomes 31122021 under ddMMyyyy.
    datum.ergaenzeTagUndMonat(DatumOption::ENDE);
    EXPECT_EQ(datum.text(), "31.05.2021");
    EXPECT_EQ(datum.muster(), "dd.MM.yyyy");
    DatumText jahr("2021", "yyyy");
    jahr.ergaenzeTagUndMonat(DatumOption::ENDE);
    EXPECT_EQ(jahr.text(), "31122021");
    EXPECT_EQ(jahr.muster(), "ddMMyyyy");
}

TEST(TeilbekanntesDatum, PartiallyKnownDatesSortAfterTheirPeriod) {
    struct Case {
        const char* text;
        const char* muster;
        pt::ptime expected;
    };
    // An incomplete date lands at the end of its last possible day: 3 ms before midnight if the
    // month is known, 2 ms if just the year is, 1 ms if nothing is. On the same day the vaguer
    // date thus sorts later. An unknown year becomes 4000, which puts it behind ordinary dates. A
    // complete date keeps its own time, such as 14:07.
    const Case kCases[] = {
        {"00.02.2024", "dd.MM.yyyy", at(2024, 2, 29, 3)},
        {"00.02.2023", "dd.MM.yyyy", at(2023, 2, 28, 3)},
        {"15.02.2023", "dd.MM.yyyy", at(2023, 2, 15)},
        {"00.05.2021", "dd.MM.yyyy", at(2021, 5, 31, 3)},
        {"05.2021", "MM.yyyy", at(2021, 5, 31, 3)},
        {"00.00.2021", "dd.MM.yyyy", at(2021, 12, 31, 2)},
        {"00.00.0000", "dd.MM.yyyy", at(4000, 12, 31, 1)},
        {"15.06.0000", "dd.MM.yyyy", at(4000, 6, 15, 3)},
        {"2021", "yyyy", at(2021, 12, 31, 2)},
        {"2021-03-05T14:07", "yyyy-MM-dd'T'HH:mm", at(2021, 3, 5) + pt::hours(14) + pt::minutes(7)},
    };
    for (const auto& [text, muster, expected] : kCases) {
        EXPECT_EQ(parseTeilbekanntesDatum(DatumText(text, muster)), expected) << text;
    }
    // The full date stands at 00:00 on 31 May and the one without a day at 23:59:59.997, so the
    // exact date comes first.
    EXPECT_LT(parseTeilbekanntesDatum(DatumText("31.05.2021", "dd.MM.yyyy")),
              parseTeilbekanntesDatum(DatumText("00.05.2021", "dd.MM.yyyy")));
    // A text that does not fit its pattern has no date, not 1 January 1970.
    EXPECT_THROW(parseTeilbekanntesDatum(DatumText("01/05/2021", "dd.MM.yyyy")), std::runtime_error);
    // This text fits its pattern, so the failure comes from the calendar and has another type than
    // the one above; a handler for std::runtime_error alone would miss it.
    EXPECT_THROW(parseTeilbekanntesDatum(DatumText("31.02.2021", "dd.MM.yyyy")), std::out_of_range);
}
