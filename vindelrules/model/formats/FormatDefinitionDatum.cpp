#include "vindelrules/model/formats/FormatDefinitionDatum.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumText.h"
#include "vindelrules/core/dates/TeilbekanntesDatum.h"
#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

namespace {

/// The names of the kinds of partial knowledge, by number.
constexpr std::array<const char*, 4> kTeilBekanntArten = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

/// The year of a date without year when there is no data type to ask.
constexpr std::int32_t kStandardJahr = 2000;

/// The pattern as the format key "Format" publishes it: yyyyMMdd reads JJJJMMTT.
std::string veroeffentlichtesFormat(const std::string& muster) {
    return replaceAllCopy(replaceAllCopy(muster, "d", "T"), "y", "J");
}

const char* teilBekanntName(std::int32_t art) {
    if (art < 0 || art >= static_cast<std::int32_t>(kTeilBekanntArten.size())) {
        throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(art));
    }
    return kTeilBekanntArten[static_cast<std::size_t>(art)];
}

/// A date text that does not read orders after every one that does.
std::int32_t vergleicheZeitpunkte(const DatumText& a, const DatumText& b) {
    std::optional<boost::posix_time::ptime> links;
    std::optional<boost::posix_time::ptime> rechts;
    try {
        links = parseTeilbekanntesDatum(a);
    } catch (const std::exception&) {
    }
    try {
        rechts = parseTeilbekanntesDatum(b);
    } catch (const std::exception&) {
    }
    if (!links || !rechts) return links ? -1 : (rechts ? 1 : 0);
    if (*links < *rechts) return -1;
    return *rechts < *links ? 1 : 0;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const std::string& muster, bool jahrPruefung)
    : muster_(muster), jahrPruefung_(jahrPruefung) {}

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDatenDatum& daten)
    : FormatDefinitionDatum(textAus(daten.muster), daten.jahrPruefung) {
    teilBekanntArt_ = daten.teilBekanntArt;
    const auto laenge = static_cast<std::int32_t>(replaceAllCopy(muster_, "'", "").size());
    eigenschaften_.setzeText(KEY_Feldtyp, "Datum");
    eigenschaften_.setzeText(KEY_Format, veroeffentlichtesFormat(muster_));
    eigenschaften_.setzeZahl(KEY_MinLaenge, laenge);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, laenge);
    eigenschaften_.setzeText(KEY_TeilBekanntArt, teilBekanntName(teilBekanntArt_));
}

std::string FormatDefinitionDatum::meldungsFormat(const std::string& anzeigeMuster) {
    constexpr std::pair<const char*, const char*> kErsetzungen[] = {
        {"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"y", "J"}, {"M", "MM"}, {"a", "AM/PM"},
    };
    std::string format = anzeigeMuster;
    for (const auto& [suche, ersatz] : kErsetzungen) format = replaceAllCopy(format, suche, ersatz);
    return format;
}

std::int32_t FormatDefinitionDatum::ergaenzungsjahr(const IMetaDataValidierung* meta) {
    return meta != nullptr ? meta->getVZJahr() : kStandardJahr;
}

std::int32_t FormatDefinitionDatum::meldeDatumsfehler(std::int32_t nummer, const char* key, const std::string& format,
                                                      const FormatCheckContext& kontext) const {
    const std::string text =
        replaceAllCopy(lookupFormatErrorText(nummer, kontext.lomp), getFormatPlatzhalter(), format);
    return reportFormatErrorForField(key, text, kontext);
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                               bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) return wert;
    return zurDarstellung ? darstellung.datumZurDarstellung(wert, muster_, istTeilbekannt())
                          : darstellung.datumZuIntern(wert, muster_, istTeilbekannt());
}

std::int32_t FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    return vergleicheZeitpunkte(DatumText(a, muster_), DatumText(b, muster_));
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDatenDatumBereich& daten)
    : FormatDefinitionDatum(textAus(daten.muster), daten.jahrPruefung),
      trenner_(textAus(daten.trenner)),
      jahreswechsel_(static_cast<Jahreswechsel>(daten.jahreswechsel)) {
    if (daten.jahreswechsel < 0 || daten.jahreswechsel > 2) {
        throw std::runtime_error("Unbekannter Jahreswechsel " + std::to_string(daten.jahreswechsel) +
                                 " fuer Datumsbereich");
    }
    const std::string bereich = muster_ + trenner_ + muster_;
    eigenschaften_.setzeText(KEY_Feldtyp, "DatumBereich");
    eigenschaften_.setzeText(KEY_Format, veroeffentlichtesFormat(bereich));
    eigenschaften_.setzeZahl(KEY_MinLaenge, static_cast<std::int32_t>(bereich.size()));
    eigenschaften_.setzeZahl(KEY_MaxLaenge, static_cast<std::int32_t>(bereich.size()));
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                                      bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) return wert;
    return zurDarstellung ? darstellung.bereichZurDarstellung(wert, muster_, trenner_)
                          : darstellung.bereichZuIntern(wert, muster_, trenner_, jahreswechsel_);
}

std::int32_t FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return vergleicheZeitpunkte(DatumText(teileAmTrenner(a, trenner_).first, muster_),
                                DatumText(teileAmTrenner(b, trenner_).first, muster_));
}

}  // namespace vindelrules_39_0
