/*
 * Checks the way from a text and its pattern to a point in time and back. Parsing has two stages:
 * the text is split by the pattern, then the parts are checked against the calendar, and a
 * separate message for each tells which one failed. DatumText holds text and pattern together and
 * can run the first stage alone, so a text may count as valid and still have no date. The
 * remaining tests cover formatting, adding a missing year and the helpers that take patterns
 * apart.
 */
#include "vindelrules/core/dates/DatumParser.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumText.h"

using namespace vindelrules_39_0;
namespace pt = boost::posix_time;

namespace {

pt::ptime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return pt::ptime(boost::gregorian::date(year, month, day),
                     pt::hours(hour) + pt::minutes(minute) + pt::seconds(second));
}

// The message of parseOrThrow, or the ISO text of its value.
std::string parsed(const char* text, const char* muster) {
    // std::out_of_range isn't a runtime_error, so a calendar error of Boost would escape and fail
    // the test. parseOrThrow has to refuse impossible parts before it builds the date.
    try {
        return pt::to_iso_extended_string(DatumParser::parseOrThrow(DatumText(text, muster)));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

const std::string kKeineTeile(DatumParser::kKeineTeile);
const std::string kUngueltig(DatumParser::kUngueltigeTeile);

}  // namespace

TEST(DatumParser, ReadsTextsByTheirPattern) {
    struct Case {
        const char* text;
        const char* muster;
        std::string expected;
    };
    // dd and MM demand two digits while d and M accept one, so 1.3.2021 fits d.M.yyyy but not
    // dd.MM.yyyy. Parts that the pattern lacks become 1 January and midnight: 2021 under yyyy is
    // 2021-01-01T00:00:00. The whole text has to fit, so a trailing blank is refused, and so is a
    // two-digit year.
    const Case kCases[] = {
        {"05.03.2021", "dd.MM.yyyy", "2021-03-05T00:00:00"},
        {"1.3.2021", "d.M.yyyy", "2021-03-01T00:00:00"},
        {"2021-03-05T14:07:09", "yyyy-MM-dd'T'HH:mm:ss", "2021-03-05T14:07:09"},
        {"20210305", "yyyyMMdd", "2021-03-05T00:00:00"},
        {"2021", "yyyy", "2021-01-01T00:00:00"},
        {"03.2021", "MM.yyyy", "2021-03-01T00:00:00"},
        {"29.02.2024", "dd.MM.yyyy", "2024-02-29T00:00:00"},
        {"29.02", "dd.MM", kUngueltig},  // without a year February has 28 days
        {"29.02.2021", "dd.MM.yyyy", kUngueltig},
        {"31.04.2021", "dd.MM.yyyy", kUngueltig},
        {"05.13.2021", "dd.MM.yyyy", kUngueltig},
        {"05.03.0000", "dd.MM.yyyy", kUngueltig},
        {"2021-03-05T24:00:00", "yyyy-MM-dd'T'HH:mm:ss", kUngueltig},
        {"1.3.2021", "dd.MM.yyyy", kKeineTeile},
        {"01/03/2021", "dd.MM.yyyy", kKeineTeile},
        {"05.03.2021 ", "dd.MM.yyyy", kKeineTeile},
        {"", "dd.MM.yyyy", kKeineTeile},
        {"abc", "", kKeineTeile},
        {"05.03.21", "dd.MM.yy", kKeineTeile},
    };
    for (const auto& [text, muster, expected] : kCases) {
        EXPECT_EQ(parsed(text, muster), expected) << text << " / " << muster;
    }
}

TEST(DatumParser, ValidityReadsPartsWithoutRangeChecks) {
    // This is the first stage alone: 29.02.2021 and even 00.00.0000 split cleanly, while the
    // slashes don't fit the dots.
    EXPECT_TRUE(DatumText("29.02.2021", "dd.MM.yyyy").istGueltig());
    EXPECT_TRUE(DatumText("00.00.0000", "dd.MM.yyyy").istGueltig());
    EXPECT_FALSE(DatumText("01/03/2021", "dd.MM.yyyy").istGueltig());
    // One letter stands for each part in the order of the pattern, without separators or the
    // quoted T. leseWerte returns its numbers in that same order, here day, month, year.
    EXPECT_EQ(DatumParser::teilReihenfolge("yyyy-MM-dd'T'HH:mm:ss"), "yMdHms");
    EXPECT_EQ(DatumParser::teilReihenfolge("d.M.yyyy"), "dMy");
    EXPECT_EQ(DatumParser::teilReihenfolge("x"), "");
    EXPECT_EQ(DatumParser::leseWerte("05.03.2021", "dd.MM.yyyy"), (std::vector<std::uint16_t>{5, 3, 2021}));
}

TEST(DatumText, ToDatumRefusesATextThatDoesNotFit) {
    EXPECT_EQ(DatumText("29.02.2024", "dd.MM.yyyy").toDatum(), at(2024, 2, 29));
    // The parts are not range-checked here, but the calendar still refuses what it lacks.
    EXPECT_THROW(DatumText("29.02.2021", "dd.MM.yyyy").toDatum(), std::out_of_range);
    try {
        DatumText("01/03/2021", "dd.MM.yyyy").toDatum();
        ADD_FAILURE() << "a text that does not fit its pattern has no date";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), kKeineTeile);
    }
    // The argument stands in for the missing year and decides whether 29.02 exists: not in 2021,
    // but in 2024. This variant reports both kinds of failure as not_a_date_time instead of
    // throwing.
    EXPECT_TRUE(DatumText("01/03", "dd.MM").toDatumOderUngueltig(2021).is_not_a_date_time());
    EXPECT_TRUE(DatumText("29.02", "dd.MM").toDatumOderUngueltig(2021).is_not_a_date_time());
    EXPECT_EQ(DatumText("29.02", "dd.MM").toDatumOderUngueltig(2024), at(2024, 2, 29));
    // The result depends on month and year, not on the day in the text: 01.02.2024 gives 29.
    EXPECT_EQ(DatumText("30.04.2021", "dd.MM.yyyy").letzterTagText(), "30");
    EXPECT_EQ(DatumText("01.02.2024", "dd.MM.yyyy").letzterTagText(), "29");
}

TEST(DatumParser, FormatsByThePattern) {
    struct Case {
        pt::ptime zeitpunkt;
        const char* muster;
        const char* expected;
    };
    // d and M still write two digits, so a one-digit text doesn't survive a round trip unchanged.
    // A pattern without date letters isn't an error: day, month and year are written unpadded,
    // each followed by the pattern, so x gives 5x3x2021x.
    const Case kCases[] = {
        {at(2021, 3, 5), "dd.MM.yyyy", "05.03.2021"},
        {at(2021, 3, 5), "d.M.yyyy", "05.03.2021"},
        {at(2021, 3, 5, 14, 7, 9), "yyyy-MM-dd'T'HH:mm:ss", "2021-03-05T14:07:09"},
        {at(2021, 3, 5), "yyyyMMdd", "20210305"},
        {at(2021, 3, 5), "yyyy", "2021"},
        {at(2021, 3, 5), "dd.MM.", "05.03."},
        {at(2021, 3, 5), "x", "5x3x2021x"},
        {at(2021, 3, 5), "", "532021"},
        {pt::ptime(pt::not_a_date_time), "dd.MM.yyyy", ""},
    };
    for (const auto& [zeitpunkt, muster, expected] : kCases) {
        EXPECT_EQ(DatumParser::format(zeitpunkt, muster), expected) << muster;
    }
}

TEST(DatumText, CompletesAMissingYear) {
    struct Case {
        const char* text;
        const char* muster;
        bool angleichen;
        const char* expectedText;
        const char* expectedMuster;
    };
    // The year takes over the separator of the pattern, and a trailing dot isn't doubled. With
    // angleichen set, a final dot found in just one of text and pattern is evened out first. A
    // pattern that has a year, or a month without a day, stays as it is.
    const Case kCases[] = {
        {"31.12", "dd.MM", false, "31.12.2000", "dd.MM.yyyy"},
        {"31.12.", "dd.MM.", false, "31.12.2000", "dd.MM.yyyy"},
        {"31.12.", "dd.MM", true, "31.12.2000", "dd.MM.yyyy"},
        {"31.12", "dd.MM.", true, "31.12.2000", "dd.MM.yyyy"},
        {"3112", "ddMM", false, "31122000", "ddMMyyyy"},
        {"12.2021", "MM.yyyy", true, "12.2021", "MM.yyyy"},
        {"12", "MM", false, "12", "MM"},
    };
    for (const auto& [text, muster, angleichen, expectedText, expectedMuster] : kCases) {
        DatumText datum(text, muster);
        datum.vervollstaendige(muster, angleichen, 2000);
        // Text and pattern have to change together, or the completed text would no longer fit its
        // own pattern.
        EXPECT_EQ(datum.text(), expectedText) << text << " / " << muster;
        EXPECT_EQ(datum.muster(), expectedMuster) << text << " / " << muster;
    }
}

TEST(DatumMuster, PatternTexts) {
    // trennzeichen collects every separator, including the quoted T without its quotes;
    // dateFormatLetters returns the first one.
    EXPECT_EQ(trennzeichen("dd.MM.yyyy"), "..");
    EXPECT_EQ(trennzeichen("yyyy-MM-dd'T'HH:mm:ss"), "--T::");
    EXPECT_EQ(dateFormatLetters("yyyyMMdd"), "");
    EXPECT_EQ(dateFormatLetters("yyyy-MM-dd'T'HH"), "-");
    // A separator beyond ASCII is one character of several bytes.
    EXPECT_EQ(trennzeichenListe("dd·MM·yyyy"), (std::vector<std::string>{"·", "·"}));
    EXPECT_EQ(dateFormatLetters("dd·MM"), "·");
    // A lone month doesn't count as lacking a year, which is why vervollstaendige leaves 12 under
    // MM untouched.
    EXPECT_FALSE(fehltJahr("MM"));
    EXPECT_TRUE(fehltJahr("dd.MM"));
    EXPECT_FALSE(fehltJahr("dd.MM.yyyy"));
    // true selects the one-letter form, which accepts a single digit, and false the two-letter
    // form.
    EXPECT_EQ(monatMuster(true) + tagMuster(true) + monatMuster(false) + tagMuster(false), "MdMMdd");
    EXPECT_EQ(nullenOptionalMuster("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(nullenPflichtMuster("d.M.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(nullenPflichtMuster("dd.M.yyyy"), "dd.MM.yyyy");

    using Teile = std::pair<std::string, std::string>;
    // If the separator is absent, both halves are the whole text, so a single date acts as a range
    // of its own. An empty separator cuts in the middle, and an odd character goes to the second
    // half: abc gives a and bc.
    EXPECT_EQ(teileAmTrenner("01.01.-31.12.", "-"), Teile("01.01.", "31.12."));
    EXPECT_EQ(teileAmTrenner("01.01.", "-"), Teile("01.01.", "01.01."));
    EXPECT_EQ(teileAmTrenner("abcd", ""), Teile("ab", "cd"));
    EXPECT_EQ(teileAmTrenner("abc", ""), Teile("a", "bc"));
    EXPECT_EQ(teileAmTrenner("", "-"), Teile("", ""));
    EXPECT_EQ(teileAmTrenner("01.01.–31.12.", "–"), Teile("01.01.", "31.12."));

    // The position counts from 0. A missing part is reported as npos, whereas the single letter d
    // is refused as an argument.
    EXPECT_EQ(musterPosition("dd.MM.yyyy", "yyyy"), 6U);
    EXPECT_EQ(musterPosition("dd.MM", "yy"), std::string_view::npos);
    EXPECT_THROW(musterPosition("dd.MM", "d"), std::invalid_argument);
}
