/*
 * Checks a single date and a date range against the field's pattern and reports the first rule
 * that fails. Both checks prefer the caller's display pattern, and the error messages are built
 * from that same pattern. The value is first brought into a parseable form, with the missing year
 * and separators added where the pattern calls for it, and is then parsed. Comparisons of order
 * and year come last, because they need the parsed points in time.
 */
#include <exception>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumParser.h"
#include "vindelrules/core/dates/DatumText.h"
#include "vindelrules/core/dates/TeilbekanntesDatum.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/formats/FormatDefinitionDatum.h"

namespace vindelrules_39_0 {

namespace {

using K = IFormaleFehlerConstants;

/// Years before this one are refused by formats with the year check.
constexpr int kErstesJahr = 1900;

std::string anzeigeMusterDes(const FormatCheckContext& kontext, const std::string& muster) {
    return kontext.darstellung != nullptr ? kontext.darstellung->darstellungsMuster(muster) : muster;
}

bool mitSchlusspunkt(const FormatCheckContext& kontext, const std::string& muster) {
    return kontext.darstellung != nullptr && kontext.darstellung->istTagMonatMitPunkt(muster);
}

}  // namespace

std::int32_t FormatDefinitionDatum::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const {
    // A fixed text: the log carries no payload values.
    if (kontext.logger != nullptr && kontext.logger->isDebugEnabled()) kontext.logger->debug("Validiere Datum <###> .");
    const std::string anzeige = anzeigeMusterDes(kontext, muster_);
    const std::string format = meldungsFormat(anzeige);

    DatumText datum(kontext.wert, anzeige);
    // Decided by the field's pattern, not by the display pattern, and done before anything reads
    // the parts of the date.
    if (mitSchlusspunkt(kontext, muster_)) datum.gleicheTrennerAn();
    // A pattern without a year gets one here, ahead of the validity test and the parser, so both
    // see a complete date.
    if (fehltJahr(muster_)) datum.ergaenzeJahr(ergaenzungsjahr(meta));
    if (istTeilbekannt()) {
        if (!datum.istGueltig()) {
            return meldeDatumsfehler(Meldung::kDatumFormatFalsch, K::datumFormatFalsch, format, kontext);
        }
        // Runs only on a text that passed istGueltig. A result other than 0 is itself the message
        // number, so it goes to the report unchanged.
        const std::int32_t unbekannt = TeilbekanntesDatum::pruefe(datum, teilBekanntArt_);
        if (unbekannt != 0) return meldeDatumsfehler(unbekannt, K::datumFalsch, format, kontext);
        TeilbekanntesDatum::unknownParts(datum);
    }
    boost::posix_time::ptime zeitpunkt;
    try {
        zeitpunkt = DatumParser::parseOrThrow(datum);
    } catch (const std::exception&) {
        return meldeDatumsfehler(Meldung::kDatumFormatFalsch, K::datumFormatFalsch, format, kontext);
    }
    // With the year check on, a date in 1899 is refused and 01.01.1900 passes. Without it the year
    // is not limited here.
    if (jahrPruefung_ && zeitpunkt.date().year() < kErstesJahr) {
        return meldeDatumsfehler(Meldung::kDatumVor1900, K::datumFalsch, format, kontext);
    }
    return PRUEFUNG_GUELTIG;
}

std::int32_t FormatDefinitionDatumBereich::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const {
    const std::string anzeige = anzeigeMusterDes(kontext, muster_);
    const std::string& trenner =
        kontext.darstellung != nullptr ? kontext.darstellung->bereichTrenner(trenner_) : trenner_;
    const std::string format = meldungsFormat(anzeige + trenner + anzeige);
    const std::string& wert = kontext.wert;

    // Tested before the split, so a value without the separator gets an error key of its own
    // instead of the general range error.
    if (wert.find(trenner) == std::string::npos) {
        return meldeDatumsfehler(Meldung::kBereichFormatFalsch, K::datumBereichTrennerFehlt, format, kontext);
    }
    const auto [beginnText, endeText] = teileAmTrenner(wert, trenner);
    if (beginnText.empty() || endeText.empty()) {
        return meldeDatumsfehler(Meldung::kBereichFormatFalsch, K::datumBereichFormatFalsch, format, kontext);
    }
    // The two halves above serve only the test for emptiness. The dates come from the whole value,
    // parsed together with the supplied year and jahreswechsel_.
    const auto [beginn, ende] = parseDatumBereich(wert, trenner, anzeige, mitSchlusspunkt(kontext, muster_),
                                                  ergaenzungsjahr(meta), jahreswechsel_);
    boost::posix_time::ptime von;
    boost::posix_time::ptime bis;
    try {
        von = DatumParser::parseOrThrow(beginn);
        bis = DatumParser::parseOrThrow(ende);
    } catch (const std::exception&) {
        return meldeDatumsfehler(Meldung::kBereichFormatFalsch, K::datumBereichFormatFalsch, format, kontext);
    }
    // Only an end before the beginning is refused, so a range whose two dates are equal is valid.
    if (bis < von) {
        return meldeDatumsfehler(Meldung::kBereichEndeVorAnfang, K::datumBereichNichtGueltig, format, kontext);
    }
    // Testing the beginning is enough. The end is not earlier at this point, so an end in 1899
    // would imply a beginning in 1899 or before. Moving this above the order check would lose that
    // guarantee.
    if (jahrPruefung_ && von.date().year() < kErstesJahr) {
        return meldeDatumsfehler(Meldung::kBereichVor1900, K::datumBereichDatumFalsch, format, kontext);
    }
    return PRUEFUNG_GUELTIG;
}

}  // namespace vindelrules_39_0
