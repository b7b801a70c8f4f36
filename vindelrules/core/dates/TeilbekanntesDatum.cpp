/*
 * Handles dates in which zeros stand for an unknown day, month or year, such as 00.05.2021. A part
 * is found by piece number where the pattern has a separator and by byte position where it has
 * none; teilText reads from that place and setzeTeil writes to it. The test for unknown parts,
 * their replacement and the codes of pruefe rest on these two. parseTeilbekanntesDatum turns such
 * a text into a date-time, with substitutes for what is unknown.
 */
#include "vindelrules/core/dates/TeilbekanntesDatum.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumParser.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace {

std::vector<std::string> piecesOf(std::string_view text, const std::string& separator) {
    std::vector<std::string> pieces;
    splitString(text, separator.front(), pieces);
    return pieces;
}

}  // namespace

namespace TeilbekanntesDatum {

// Counts pieces instead of bytes: MONAT in dd.MM.yyyy is piece 1, which also fits a text with
// shorter parts such as 1.5.2021.
std::size_t partPosition(std::string_view muster, std::string_view trenner, const DatumTeil& teil) {
    if (!trenner.empty()) {
        const std::vector<std::string> pieces = piecesOf(muster, std::string(trenner));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (teil.enthaltenIn(pieces[i])) return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(muster) + ", " + std::string(trenner));
}

std::string teilText(const DatumText& datum, const DatumTeil& teil) {
    const std::string& muster = datum.muster();
    const std::string& text = datum.text();
    if (!teil.enthaltenIn(muster)) return {};
    const std::string separator = dateFormatLetters(muster);
    if (separator.empty()) {
        // ddMMyyyy has M at 2 and 3, so 31002021 yields the two bytes 00 for the month.
        const std::size_t first = muster.find(teil.buchstabe());
        const std::size_t last = muster.rfind(teil.buchstabe());
        if (first >= text.size()) return {};
        return text.substr(first, last - first + 1);
    }
    const std::vector<std::string> pieces = piecesOf(text, separator);
    const std::size_t index = partPosition(muster, separator, teil);
    // A text with too few pieces yields the empty text, which equals no placeholder and so does
    // not count as unknown.
    return index < pieces.size() ? pieces[index] : std::string();
}

bool istUnbekannt(const DatumText& datum, const DatumTeil& teil) {
    return teilText(datum, teil) == teil.platzhalter();
}

bool istJahrUnbekannt(const DatumText& datum) {
    return istUnbekannt(datum, DatumTeil::JAHR);
}

bool setzeTeil(DatumText& datum, const DatumTeil& teil, std::string_view wert) {
    const std::string& muster = datum.muster();
    std::string text = datum.text();
    if (!teil.enthaltenIn(muster)) return false;
    const std::string separator = dateFormatLetters(muster);
    if (separator.empty()) {
        const std::size_t first = muster.find(teil.buchstabe());
        // The first test also keeps the subtraction from wrapping below zero. As many bytes are
        // replaced as `wert` has, so it must be as wide as the part.
        if (first > text.size() || wert.size() > text.size() - first) return false;
        text.replace(first, wert.size(), wert);
    } else {
        std::vector<std::string> pieces = piecesOf(text, separator);
        const std::size_t index = partPosition(muster, separator, teil);
        if (index >= pieces.size()) return false;
        pieces[index] = wert;
        text = joinStrings(pieces, separator);
    }
    // True means a real change: writing 01 over 01 gives false.
    if (text == datum.text()) return false;
    datum.setText(std::move(text));
    return true;
}

bool ersetzeWennUnbekannt(DatumText& datum, const DatumTeil& teil, std::string_view wert) {
    return teil.enthaltenIn(datum.muster()) && istUnbekannt(datum, teil) && setzeTeil(datum, teil, wert);
}

// 00.00.2021 becomes 01.01.2021 and returns TAG and MONAT; with that list ersetzeUnbekannteTeile
// can write the zeros back.
std::vector<DatumTeil> unknownParts(DatumText& datum) {
    std::vector<DatumTeil> replaced;
    if (ersetzeWennUnbekannt(datum, DatumTeil::TAG, "01")) replaced.push_back(DatumTeil::TAG);
    if (ersetzeWennUnbekannt(datum, DatumTeil::MONAT, "01")) replaced.push_back(DatumTeil::MONAT);
    if (ersetzeWennUnbekannt(datum, DatumTeil::JAHR, "2000")) replaced.push_back(DatumTeil::JAHR);
    return replaced;
}

void ersetzeFuerBereich(DatumText& datum, const DatumOption& option) {
    // The month is set first because the last day depends on it. Day 00 is no calendar date, so 01
    // is set before letzterTagText reads the text: for ENDE, 00.02.2024 becomes 01.02.2024 and
    // then 29.02.2024.
    ersetzeWennUnbekannt(datum, DatumTeil::MONAT, option.monatText());
    if (ersetzeWennUnbekannt(datum, DatumTeil::TAG, "01") && option == DatumOption::ENDE) {
        setzeTeil(datum, DatumTeil::TAG, datum.letzterTagText());
    }
}

// Returns 0 for a combination the mode lets through, else a code; the first test that applies
// decides. A part absent from the pattern gives the empty text and sets none of the flags.
std::int32_t pruefe(const DatumText& datum, std::int32_t teilBekanntArt) {
    const std::string jahr = teilText(datum, DatumTeil::JAHR);
    const std::string monat = teilText(datum, DatumTeil::MONAT);
    const std::string tag = teilText(datum, DatumTeil::TAG);
    const bool y = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (teilBekanntArt) {
        case kBekannt:
            return 0;
        // Here the day alone may be 00: 00.05.2021 gives 0, 00.00.2021 gives 53.
        case kTagOptional:
            if (d0) return 60;
            if (m0) return 54;
            if (m00) return 53;
            if (y) return 55;
            return 0;
        // An unknown month needs an unknown day: 00.00.2021 gives 0, 15.00.2021 gives 56.
        case kMonatOptional:
            if (d0) return m00 ? 61 : 60;
            if (m0) return d00 ? 59 : 57;
            if (m00 && !d00) return 56;
            if (y) return 55;
            return 0;
        case kJahrOptional:
            // An unknown year needs month and day unknown as well: 00.00.0000 gives 0, 00.05.0000
            // gives 58.
            if (y && !((m00 || m0) && (d00 || d0))) return 58;
            if (d0) return m00 || m0 ? 61 : 60;
            if (m0) return d00 ? (y ? 62 : 59) : 57;
            if (m00 && !d00) return 56;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(teilBekanntArt));
    }
}

}  // namespace TeilbekanntesDatum

void ersetzeUnbekannteTeile(DatumText& datum, const std::vector<DatumTeil>& teile) {
    for (const DatumTeil& teil : teile) TeilbekanntesDatum::setzeTeil(datum, teil, teil.platzhalter());
}

pt::ptime parseTeilbekanntesDatum(const DatumText& datum) {
    if (datum.muster().find('H') != std::string::npos) return datum.toDatum();
    const datumPartsList teile = DatumParser::leseTeile(datum);
    // A text that does not fit its pattern has no date; reading it as 1 January 1970 would hide that.
    if (teile.empty()) throw std::runtime_error(std::string(DatumParser::kKeineTeile));

    // The number of known parts plus one, so 1 is left when year, month and day are all unknown. A
    // part the pattern lacks counts as unknown too.
    std::int32_t bekannt = 4;
    std::int32_t jahr = teile.teilOderVorgabe('y', 1970);
    std::int32_t monat = teile.teilOderVorgabe('M', 1);
    if (!DatumTeil::JAHR.enthaltenIn(datum.muster()) || TeilbekanntesDatum::istUnbekannt(datum, DatumTeil::JAHR)) {
        // 4000 is a leap year, so 29.02.0000 still names a date.
        jahr = 4000;
        bekannt = 3;
    }
    if (!DatumTeil::MONAT.enthaltenIn(datum.muster()) || TeilbekanntesDatum::istUnbekannt(datum, DatumTeil::MONAT)) {
        monat = 12;
        --bekannt;
    }
    const greg::date ersterTag(jahr, monat, 1);
    greg::date tag = ersterTag.end_of_month();
    if (DatumTeil::TAG.enthaltenIn(datum.muster()) && !TeilbekanntesDatum::istUnbekannt(datum, DatumTeil::TAG)) {
        tag = greg::date(jahr, monat, teile.teilOderVorgabe('d', 1));
    } else {
        --bekannt;
    }
    if (bekannt == 4) return pt::ptime(tag);
    // The fewer parts are known, the later the time within the day: 00.05.2021 gives 31 May 2021
    // 23:59:59.997, 00.00.2021 gives 31 December 2021 23:59:59.998, and 00.00.0000 gives the last
    // millisecond of the year 4000.
    return pt::ptime(tag, pt::hours(24) - pt::milliseconds(bekannt));
}

}  // namespace vindelrules_39_0
