/*
 * Builds text formats from three kinds of records and converts and orders their values. Each
 * constructor fills the members that the check reads and, separately, the properties published to
 * callers, and the two can hold different numbers. Whether a list of values is binding depends on
 * geschlossen_, which only the closed enumeration sets. Conversion relies on two maps built in the
 * constructor, while ordering uses the position in the list or, for other texts, a comparison that
 * ignores case.
 */
#include "vindelrules/model/formats/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/formats/TextVergleich.h"

namespace vindelrules_39_0 {

namespace {

/// Positive limits only; anything below 1 is none.
std::int32_t grenze(std::int32_t wert) {
    // One marker for "no limit" is enough for the check: 0 and -5 both become -1, while 5 stays 5.
    return wert < 1 ? -1 : wert;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatDatenString& daten)
    : minLaenge_(grenze(daten.minLaengeGeprueft)),
      maxLaenge_(grenze(daten.maxLaengeGeprueft)),
      veroeffentlichteMinLaenge_(daten.minLaenge),
      veroeffentlichteMaxLaenge_(daten.maxLaenge),
      musterText_(textAus(daten.muster)),
      fehlertext_(textAus(daten.fehlertext)),
      zeilenumbruch_(daten.zeilenumbruch),
      noValueValidation_(daten.noValueValidation) {
    // Without pattern text muster_ stays empty, and the check then skips the pattern test.
    if (!musterText_.empty()) muster_.emplace(musterText_);
    setzeGemeinsameEigenschaften("String");
    // Only exactly -1 is published as 1. Other numbers go out as the record gives them, so a 0 is
    // published as 0 although minLaenge_ holds -1 for it.
    eigenschaften_.setzeZahl(KEY_MinLaenge, daten.minLaengeGeprueft == -1 ? 1 : daten.minLaengeGeprueft);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, daten.maxLaengeGeprueft);
    if (!musterText_.empty()) eigenschaften_.setzeText(KEY_Muster, musterText_);
    if (!fehlertext_.empty()) eigenschaften_.setzeText(KEY_Fehlertext, fehlertext_);
    eigenschaften_.setzeSchalter(KEY_Zeilenumbruch, zeilenumbruch_);
    eigenschaften_.setzeSchalter(KEY_NoValueValidation, noValueValidation_);
    eigenschaften_.setzeText(KEY_SValue, "");
}

FormatDefinitionString::FormatDefinitionString(const FormatDatenEnumeration& daten)
    : fehlertext_(textAus(daten.fehlertext)),
      geschlossen_(true),
      werte_(listeAus(daten.werte)),
      oberflaechenwerte_(listeAus(daten.oberflaechenwerte)) {
    // Pairs only as far as both lists reach. With three values and two display texts the third
    // value has no partner, and konvertiere returns it unchanged.
    const std::size_t paare = std::min(werte_.size(), oberflaechenwerte_.size());
    for (std::size_t i = 0; i < paare; ++i) {
        wertZuOberflaeche_.emplace(werte_[i], oberflaechenwerte_[i]);
        // emplace keeps the first entry, so when two values share a display text, that text
        // converts back to the earlier value.
        oberflaecheZuWert_.emplace(oberflaechenwerte_[i], werte_[i]);
    }
    const std::vector<std::string> namen = listeAus(daten.kategorieNamen);
    if (!namen.empty()) {
        const std::vector<std::string> kategorieWerte = listeAus(daten.kategorieWerte);
        // Guards the index computed below. Three values with two categories need at least six
        // category values, and surplus ones are ignored.
        if (kategorieWerte.size() < werte_.size() * namen.size()) {
            throw std::runtime_error("Enumeration mit " + std::to_string(werte_.size()) + " Werten und " +
                                     std::to_string(namen.size()) + " Kategorien hat nur " +
                                     std::to_string(kategorieWerte.size()) + " Kategoriewerte");
        }
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            Kategorien& kategorien = kategorien_[werte_[i]];
            for (std::size_t j = 0; j < namen.size(); ++j) {
                // The category values lie value by value, with all categories of one value
                // together. With two names, the first category of the second value is at 0 + 1 * 2
                // = 2.
                kategorien.emplace(namen[j], kategorieWerte[j + i * namen.size()]);
            }
        }
    }
    setzeGemeinsameEigenschaften("Enumeration");
    eigenschaften_.setzeZahl(KEY_MinLaenge, 1);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, -1);
    eigenschaften_.setzeText(KEY_Fehlertext, fehlertext_);
    eigenschaften_.setze(KEY_EnumerationWerte, werte_);
    eigenschaften_.setze(KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
    eigenschaften_.setze(KEY_EnumerationCategoryValues, kategorien_);
    eigenschaften_.setzeText(KEY_SValue, textAus(daten.sValue));
}

FormatDefinitionString::FormatDefinitionString(const FormatDatenNichtAbgeschlosseneEnumeration& daten)
    : maxLaenge_(grenze(daten.maxLaenge)), werte_(listeAus(daten.werte)) {
    setzeGemeinsameEigenschaften("NichtAbgeschlosseneEnumeration");
    eigenschaften_.setzeZahl(KEY_MinLaenge, 1);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, daten.maxLaenge);
    eigenschaften_.setze(KEY_EnumerationWerte, werte_);
    eigenschaften_.setzeText(KEY_SValue, "");
}

void FormatDefinitionString::setzeGemeinsameEigenschaften(const char* feldtyp) {
    eigenschaften_.setzeText(KEY_Feldtyp, feldtyp);
    eigenschaften_.setzeSchalter(KEY_NoValueValidation, false);
}

std::string FormatDefinitionString::getEnumerationFehlertext(bool lomp) const {
    return fehlertext_.empty() ? lookupFormatErrorText(Meldung::kEnumerationWertUngueltig, lomp) : fehlertext_;
}

const FormatDefinitionString::Kategorien& FormatDefinitionString::getEnumerationZuordnung(
    const std::string& wert) const {
    // The function returns a reference, so the empty result has to outlive the call. It is shared
    // by all lookups that find nothing.
    static const Kategorien keine;
    const auto it = kategorien_.find(wert);
    return it == kategorien_.end() ? keine : it->second;
}

std::string FormatDefinitionString::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                                bool zurDarstellung, const IDefdatenSteuernummer*) const {
    // The map is empty for free text and open enumerations, so their values pass through even when
    // the caller converts enumerations.
    if (wert.empty() || !darstellung.konvertiereEnumerationen() || wertZuOberflaeche_.empty()) return wert;
    const auto& zuordnung = zurDarstellung ? wertZuOberflaeche_ : oberflaecheZuWert_;
    const auto it = zuordnung.find(wert);
    return it == zuordnung.end() ? wert : it->second;
}

std::int32_t FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    if (istGeschlosseneEnumeration()) {
        const auto position = [this](const std::string& wert) {
            // An unlisted text gets the position after the last entry. In the list "01", "02" the
            // text "02" is at 1 and "99" at 2, and two different unlisted texts compare as equal.
            return std::find(werte_.begin(), werte_.end(), wert) - werte_.begin();
        };
        const auto differenz = position(a) - position(b);
        return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
    }
    return vergleicheOhneGrossKlein(a, b);
}

}  // namespace vindelrules_39_0
