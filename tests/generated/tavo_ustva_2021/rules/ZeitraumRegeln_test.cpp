/*
 * Checks the hints that compare the declared period with a fixed day, so the results do not depend
 * on the real clock. A period that starts after that day is in the future, one that contains it
 * has not ended, and one that ended before it gives no hint. The table shows 01 to 12 acting as
 * months and 41 to 44 as quarters.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using boost::gregorian::date;
using vindelrules_39_0::ValidierungsModus;
using Namen = std::vector<std::string>;

namespace {

/// The period hints of a return of that year and period, with today as given.
Namen hinweise(date heute, const char* jahr, const char* zeitraum) {
    // Hint mode leaves errors out, and the filter on "_Zeitraum_" drops hints of other rules that
    // a changed year might raise.
    const auto eintraege =
        pruefe(ustva({{"Jahr", jahr}, {"Zeitraum", zeitraum}}), modus(ValidierungsModus::HINWEIS, heute));
    return regeln(eintraege, "_Zeitraum_");
}

// The possible outcomes. Whole lists are compared, so a period that raised both hints at once
// would fail.
const Namen kZukunft{"UStVA_Zeitraum_Zukunft"};
const Namen kLaufend{"UStVA_Zeitraum_nicht_beendet"};
const Namen kKeiner{};

}  // namespace

TEST(ZeitraumRegeln, ThePeriodAgainstToday) {
    struct Fall {
        date heute;
        const char* jahr;
        const char* zeitraum;
        Namen hinweise;
    };
    const date mai(2021, 5, 15);
    // On 15 May 2021 quarter 42, April to June, is still running, while 43 starts in July and lies
    // ahead. The year counts before the month: 01 of 2022 is in the future and 12 of 2020 is over.
    // First and last day belong to the period, so 12 is still running on 31 December and over on
    // 10 January.
    const Fall faelle[] = {
        {mai, "2021", "06", kZukunft},
        {mai, "2021", "12", kZukunft},
        {mai, "2021", "43", kZukunft},
        {mai, "2021", "44", kZukunft},
        {mai, "2021", "05", kLaufend},
        {mai, "2021", "42", kLaufend},
        {mai, "2021", "04", kKeiner},
        {mai, "2021", "01", kKeiner},
        {mai, "2021", "41", kKeiner},
        {mai, "2022", "01", kZukunft},
        {mai, "2022", "41", kZukunft},
        {mai, "2020", "12", kKeiner},
        {date(2022, 1, 10), "2021", "12", kKeiner},
        {date(2022, 1, 10), "2021", "44", kKeiner},
        {date(2021, 12, 31), "2021", "12", kLaufend},
        {date(2021, 12, 31), "2021", "44", kLaufend},
        {date(2021, 12, 31), "2021", "11", kKeiner},
        {date(2021, 1, 1), "2021", "01", kLaufend},
        {date(2021, 1, 1), "2021", "02", kZukunft},
    };
    for (const Fall& fall : faelle) {
        // A failed case does not stop the loop, and the streamed day, year and period tell which
        // one it was.
        EXPECT_EQ(hinweise(fall.heute, fall.jahr, fall.zeitraum), fall.hinweise)
            << fall.heute << " " << fall.jahr << " " << fall.zeitraum;
    }
}

TEST(ZeitraumRegeln, NoHintWithoutYearOrPeriod) {
    const date mai(2021, 5, 15);
    // Period 06 would be in the future if the year were there. No filter is used, so no hint of
    // another rule may appear either. The missing field itself is an error and stays out of hint
    // mode.
    EXPECT_EQ(regeln(pruefe(ustva({{"Jahr", ""}, {"Zeitraum", "06"}}), modus(ValidierungsModus::HINWEIS, mai))),
              Namen{});
    EXPECT_EQ(regeln(pruefe(ustva({{"Zeitraum", ""}}), modus(ValidierungsModus::HINWEIS, mai))), Namen{});
}

TEST(ZeitraumRegeln, TheReportCarriesIdFieldAndText) {
    // Mode ALLE with a comparison of the full list shows that this hint is the only report and
    // that a running period raises no error. It stands on Zeitraum, not on Jahr.
    const auto eintraege = pruefe(ustva({{"Zeitraum", "05"}}), modus(ValidierungsModus::ALLE, date(2021, 5, 15)));
    EXPECT_EQ(eintraege,
              (std::vector<Eintrag>{
                  {false, "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/UStVA_Zeitraum_nicht_beendet",
                   "11085136", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Zeitraum(-2,1,1,1,1)",
                   "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre "
                   "Eingabe."}}));
}
