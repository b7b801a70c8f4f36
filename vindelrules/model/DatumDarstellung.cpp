/*
 * Converts dates and date ranges between the pattern of the data type and the layout a caller
 * displays. The constructor reads the date entries and refuses combinations that could not be read
 * back unambiguously. darstellungsMuster then derives the display pattern from a data type
 * pattern, and the other operations build on it: a conversion parses with one pattern and formats
 * with the other, and the length limits are measured on the display pattern.
 */
#include "vindelrules/model/DatumDarstellung.h"

#include <array>
#include <string_view>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumParser.h"
#include "vindelrules/core/dates/TeilbekanntesDatum.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/DarstellungsInformation.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::string_view kNull = DarstellungsInformation::NICHT_GESETZT;

// All six orders of the three letters, so a text that repeats or omits a letter is refused.
constexpr std::array<std::string_view, 6> kReihenfolgen = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};

std::vector<DatumTeil> leseReihenfolge(const std::string& wert) {
    std::vector<DatumTeil> teile;
    // An empty list stands for "no order given". It cannot arise from a present entry, because an
    // empty text is not among the known orders and throws.
    if (wert == kNull) return teile;
    bool bekannt = false;
    for (std::string_view reihenfolge : kReihenfolgen) bekannt = bekannt || reihenfolge == wert;
    if (!bekannt) {
        throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + wert +
                                                         "' fuer Datumsbestandteile.");
    }
    for (char buchstabe : wert) teile.push_back(DatumTeil::fuerBuchstabe(buchstabe));
    return teile;
}

}  // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsInformation& info, std::int32_t jahr)
    : datumTrenner_(info.get("DatumTrenner")),
      datumBereichTrenner_(info.get("DatumBereichTrenner")),
      reihenfolge_(leseReihenfolge(info.get("DatumReihenfolge"))),
      nullenOptional_(info.get("DatumNullenOptional") == "j"),
      jahr_(jahr) {
    // The member was set by comparing with "j" alone; this check makes sure that its false means
    // "n" or absent and not a mistyped value.
    const std::string& nullenOptional = info.get("DatumNullenOptional");
    if (nullenOptional != kNull && nullenOptional != "j" && nullenOptional != "n") {
        throw UngueltigeDarstellungsInformationException("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" +
                                                         nullenOptional + "'");
    }
    if (datumTrenner_ != kNull) {
        if (datumTrenner_ == " ") {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
        }
        // An empty separator passes on purpose of the `>= 2` test: the parts of a date may follow
        // each other directly. The range separator below must have exactly one character.
        if (utf8Length(datumTrenner_) >= 2) {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nur ein Zeichen umfassen ('" +
                                                             datumTrenner_ + "')");
        }
    }
    if (datumBereichTrenner_ != kNull && utf8Length(datumBereichTrenner_) != 1) {
        throw UngueltigeDarstellungsInformationException("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const bool mitTrenner = datumTrenner_ != kNull;
    const bool mitBereichTrenner = datumBereichTrenner_ != kNull;
    const bool mitReihenfolge = !reihenfolge_.empty();
    // The three entries come together or not at all, and two comparisons suffice to see it. With a
    // date separator and an order but no range separator, the first one is true and throws.
    if (mitTrenner != mitBereichTrenner || mitTrenner != mitReihenfolge) {
        throw UngueltigeDarstellungsInformationException(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' "
            "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert "
            "spezifiziert werden.");
    }
    // Without a separator, optional zeros would make a date ambiguous: "1112024" could be 1
    // November or 11 January 2024.
    if (nullenOptional_ && (!mitTrenner || datumTrenner_.empty())) {
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // With equal separators the end of the first date could not be told from a break inside it, as
    // in "01.02.2024.03.02.2024".
    if (mitTrenner && datumTrenner_ == datumBereichTrenner_) {
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellung::trenner(const std::string& muster) const {
    return datumTrenner_ != kNull ? datumTrenner_ : dateFormatLetters(muster);
}

std::string DatumDarstellung::darstellungsMuster(const std::string& muster) const {
    // A pattern with hours keeps its layout even when the caller gives an order for dates.
    if (muster.find("HH") != std::string::npos || (reihenfolge_.empty() && !nullenOptional_)) return muster;
    if (reihenfolge_.empty()) return nullenOptionalMuster(muster);
    const std::string trennzeichen = trenner(muster);
    std::string ergebnis;
    for (const DatumTeil& teil : reihenfolge_) {
        if (!teil.enthaltenIn(muster)) continue;
        // The separator goes before each part but the first one written, so a part missing from
        // the pattern leaves no stray separator. With order TMJ and ".", a pattern without a year
        // gives day, point, month.
        if (!ergebnis.empty()) ergebnis += trennzeichen;
        if (teil == DatumTeil::JAHR) {
            // The year is written with four digits whatever its width in the data type's pattern.
            ergebnis += "yyyy";
        } else if (teil == DatumTeil::MONAT) {
            ergebnis += monatMuster(nullenOptional_);
        } else {
            ergebnis += tagMuster(nullenOptional_);
        }
    }
    return ergebnis;
}

bool DatumDarstellung::istTagMonatMitPunkt(const std::string& muster) const {
    if (datumTrenner_ != "." || !fehltJahr(muster) || reihenfolge_.empty()) return false;
    // Once the year is dropped, this is true exactly for the orders with the day before the month:
    // TMJ and TJM start with the day, JTM ends with the month. MTJ, MJT and JMT fail both tests.
    return reihenfolge_.front() == DatumTeil::TAG || reihenfolge_.back() == DatumTeil::MONAT;
}

std::string DatumDarstellung::zuIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const {
    const std::string anzeige = darstellungsMuster(muster);
    DatumText datum(wert, anzeige);
    std::vector<DatumTeil> unbekannt;
    // The unknown parts must be noted before `datum` is completed into a date that can be parsed.
    // They are put back after formatting, because the parsed date no longer tells which parts were
    // unknown. Without `teilbekannt` the list stays empty.
    if (teilbekannt) unbekannt = TeilbekanntesDatum::unknownParts(datum);
    datum.vervollstaendige(anzeige, true, jahr_);
    DatumText intern(DatumParser::format(DatumParser::parseOrThrow(datum), muster), muster);
    ersetzeUnbekannteTeile(intern, unbekannt);
    return intern.text();
}

std::string DatumDarstellung::zurDarstellung(const std::string& wert, const std::string& muster,
                                             bool teilbekannt) const {
    const std::string anzeige = darstellungsMuster(muster);
    // The mirror image of zuIntern: here the value is read and completed by the data type's
    // pattern, and the display pattern shapes the output.
    DatumText datum(wert, muster);
    std::vector<DatumTeil> unbekannt;
    if (teilbekannt) unbekannt = TeilbekanntesDatum::unknownParts(datum);
    datum.vervollstaendige(muster, true, jahr_);
    DatumText dargestellt(DatumParser::format(DatumParser::parseOrThrow(datum), anzeige), anzeige);
    ersetzeUnbekannteTeile(dargestellt, unbekannt);
    return dargestellt.text();
}

std::string DatumDarstellung::bereichZuIntern(const std::string& wert, const std::string& muster,
                                              const std::string& formatTrenner, Jahreswechsel jahreswechsel) const {
    // The input is split at the displayed range separator, but the result is joined with the data
    // type's `formatTrenner`. Both ends are parsed together so that `jahreswechsel` can bear on
    // the years filled in.
    const auto [beginn, ende] =
        parseDatumBereich(wert, bereichTrenner(formatTrenner), darstellungsMuster(muster), true, jahr_, jahreswechsel);
    return DatumParser::format(DatumParser::parseOrThrow(beginn), muster) + formatTrenner +
           DatumParser::format(DatumParser::parseOrThrow(ende), muster);
}

std::string DatumDarstellung::bereichZurDarstellung(const std::string& wert, const std::string& muster,
                                                    const std::string& formatTrenner) const {
    // Here the value is in the data type's notation, so it is split at `formatTrenner` and joined
    // with the displayed separator. Each end is converted on its own, without support for unknown
    // parts.
    const auto [beginn, ende] = teileAmTrenner(wert, formatTrenner);
    return zurDarstellung(beginn, muster, false) + bereichTrenner(formatTrenner) + zurDarstellung(ende, muster, false);
}

const std::string& DatumDarstellung::bereichTrenner(const std::string& vorgabe) const {
    // The result may refer to `vorgabe` itself, so it must not be kept longer than that argument
    // lives.
    return datumBereichTrenner_ != kNull ? datumBereichTrenner_ : vorgabe;
}

std::int32_t DatumDarstellung::maxDatumLaenge(const std::string& muster) const {
    const std::string anzeige = darstellungsMuster(muster);
    // Allows for a closing point after day and month: "24.12." takes six characters instead of
    // five. The length itself is measured with mandatory zeros, the longest way to write the date.
    const std::size_t punkt = istTagMonatMitPunkt(anzeige) ? 1 : 0;
    return static_cast<std::int32_t>(utf8Length(nullenPflichtMuster(anzeige)) + punkt);
}

std::int32_t DatumDarstellung::minDatumLaenge(const std::string& muster) const {
    // The display pattern is measured as it stands, without mandatory zeros and without the
    // closing point, which may be left out.
    return static_cast<std::int32_t>(utf8Length(darstellungsMuster(muster)));
}

std::int32_t DatumDarstellung::maxBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const {
    // Two dates of at most 10 characters and a separator of one give 2 * 10 + 1 = 21.
    return 2 * maxDatumLaenge(muster) + static_cast<std::int32_t>(utf8Length(bereichTrenner(vorgabeTrenner)));
}

std::int32_t DatumDarstellung::minBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const {
    return 2 * minDatumLaenge(muster) + static_cast<std::int32_t>(utf8Length(bereichTrenner(vorgabeTrenner)));
}

}  // namespace vindelrules_39_0
