/*
 * Splits a range text and completes both ends with a year. If a rule for the turn of the year is
 * set, a trial reading in one fixed year finds out whether the end precedes the start, and only
 * then is one of the two years shifted.
 */
#include "vindelrules/core/dates/DatumBereichText.h"

#include <exception>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumParser.h"

namespace vindelrules_39_0 {

namespace {

// A leap year, so 29.02. is a real date in the trial reading.
constexpr std::int32_t kVergleichsjahr = 2000;

// Whether the end lies before the start when both are read in one year; a part that does not read is
// never before.
bool endeVorBeginn(const std::string& beginn, const std::string& ende, const std::string& muster, bool angleichen) {
    try {
        DatumText start(beginn, muster);
        DatumText end(ende, muster);
        start.vervollstaendige(muster, angleichen, kVergleichsjahr);
        end.vervollstaendige(muster, angleichen, kVergleichsjahr);
        // For 01.12. and 31.01. this compares 31 January 2000 with 1 December 2000 and gives true.
        return DatumParser::parseOrThrow(end) < DatumParser::parseOrThrow(start);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::pair<DatumText, DatumText> parseDatumBereich(std::string_view bereich, std::string_view trenner,
                                                  const std::string& muster, bool angleichen, std::int32_t jahr,
                                                  Jahreswechsel regel) {
    const auto [beginn, ende] = teileAmTrenner(bereich, trenner);
    std::int32_t beginnJahr = jahr;
    std::int32_t endeJahr = jahr;
    if (regel != Jahreswechsel::Keiner && endeVorBeginn(beginn, ende, muster, angleichen)) {
        if (regel == Jahreswechsel::BeginnImVorjahr) beginnJahr = jahr - 1;
        if (regel == Jahreswechsel::EndeImFolgejahr) endeJahr = jahr + 1;
    }
    // Built anew from the split texts, because the trial reading completed its own objects with
    // kVergleichsjahr.
    std::pair<DatumText, DatumText> result{DatumText(beginn, muster), DatumText(ende, muster)};
    result.first.vervollstaendige(muster, angleichen, beginnJahr);
    result.second.vervollstaendige(muster, angleichen, endeJahr);
    return result;
}

}  // namespace vindelrules_39_0
