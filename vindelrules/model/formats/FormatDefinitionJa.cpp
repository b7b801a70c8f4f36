/*
 * Checks, converts and orders flag values, either with a true text alone or with a true and a
 * false text. The field's own texts are the internal form, and a caller may replace each of them
 * for display. The check therefore compares with the text in force for the caller, while
 * conversion translates between the two forms and ordering works on the internal form. The
 * properties published for the field are filled once, in the constructors.
 */
#include "vindelrules/model/formats/FormatDefinitionJa.h"

#include <algorithm>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/DarstellungsInformation.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

namespace {

using K = IFormaleFehlerConstants;

// A text the caller did not name is marked by the constant NICHT_GESETZT, so this comparison has
// to come before any use of a caller's text.
bool gegeben(const std::string& text) {
    return text != DarstellungsInformation::NICHT_GESETZT;
}

/// The caller's text when it names one, else the field's.
const std::string& anzeige(const std::string& vonDarstellung, const std::string& eigener) {
    return gegeben(vonDarstellung) ? vonDarstellung : eigener;
}

const std::string& wahrDes(const FormatCheckContext& kontext, const std::string& eigener) {
    return kontext.darstellung != nullptr ? anzeige(kontext.darstellung->getWertWahr(), eigener) : eigener;
}

const std::string& falschDes(const FormatCheckContext& kontext, const std::string& eigener) {
    return kontext.darstellung != nullptr ? anzeige(kontext.darstellung->getWertFalsch(), eigener) : eigener;
}

// Counts bytes, not characters: in UTF-8 a text with one umlaut is one longer than it looks.
std::int32_t laenge(const std::string& text) {
    return static_cast<std::int32_t>(text.size());
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatDatenJa& daten) : wahr_(textAus(daten.wahr)) {
    eigenschaften_.setzeText(KEY_Feldtyp, "Ja");
    eigenschaften_.setzeText(KEY_WertWahr, wahr_);
    eigenschaften_.setzeZahl(KEY_MinLaenge, laenge(wahr_));
    eigenschaften_.setzeZahl(KEY_MaxLaenge, laenge(wahr_));
}

std::int32_t FormatDefinitionJa::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    // The caller's text replaces the field's instead of joining it. With the field text "1" and
    // the caller's "X", the value "X" passes and "1" is refused. The comparison is exact,
    // including letter case and spaces.
    const std::string& wahr = wahrDes(kontext, wahr_);
    if (kontext.wert == wahr) return PRUEFUNG_GUELTIG;
    const std::string text =
        replaceAllCopy(lookupFormatErrorText(Meldung::kJaFalsch, kontext.lomp), "<trueValue>", wahr);
    return reportFormatErrorForField(K::feldJaFalsch, text, kontext);
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                            bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || !gegeben(darstellung.getWertWahr())) return wert;
    // The value itself is not examined. With the field text "1" and the caller's "X", even "abc"
    // becomes "X" for display and "1" on the way back, so a conversion does not show whether the
    // value was valid.
    return zurDarstellung ? darstellung.getWertWahr() : wahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatDatenJaNein& daten)
    : wahr_(textAus(daten.wahr)), falsch_(textAus(daten.falsch)) {
    eigenschaften_.setzeText(KEY_Feldtyp, "JaNein");
    eigenschaften_.setzeText(KEY_WertWahr, wahr_);
    eigenschaften_.setzeText(KEY_WertFalsch, falsch_);
    // The two texts may differ in length, so the range spans both: "ja" and "nein" give 2 and 4.
    eigenschaften_.setzeZahl(KEY_MinLaenge, std::min(laenge(wahr_), laenge(falsch_)));
    eigenschaften_.setzeZahl(KEY_MaxLaenge, std::max(laenge(wahr_), laenge(falsch_)));
}

std::int32_t FormatDefinitionJaNein::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    // Each text is resolved separately. A caller that names only "X" for true, on a field with "1"
    // and "2", has "X" and "2" accepted.
    const std::string& wahr = wahrDes(kontext, wahr_);
    const std::string& falsch = falschDes(kontext, falsch_);
    if (kontext.wert == wahr || kontext.wert == falsch) return PRUEFUNG_GUELTIG;
    std::string text = replaceAllCopy(lookupFormatErrorText(Meldung::kJaNeinFalsch, kontext.lomp), "<trueValue>", wahr);
    text = replaceAllCopy(text, "<falseValue>", falsch);
    return reportFormatErrorForField(K::feldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                                bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) return wert;
    const std::string& wahr = darstellung.getWertWahr();
    const std::string& falsch = darstellung.getWertFalsch();
    // Only a recognised text is exchanged. Anything else falls through to the end and comes back
    // unchanged, so an invalid value stays visible to a later check.
    if (zurDarstellung) {
        if (wert == wahr_ && gegeben(wahr)) return wahr;
        if (wert == falsch_ && gegeben(falsch)) return falsch;
    } else {
        if (gegeben(wahr) && wert == wahr) return wahr_;
        if (gegeben(falsch) && wert == falsch) return falsch_;
    }
    return wert;
}

std::int32_t FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    // Only the field's true text counts, and everything else ranks equal behind it. With "1" as
    // true, the pair "1", "2" gives -1, "2", "1" gives 1, and "2", "3" gives 0.
    const bool ersterWahr = a == wahr_;
    const bool zweiterWahr = b == wahr_;
    if (zweiterWahr && !ersterWahr) return 1;
    if (ersterWahr && !zweiterWahr) return -1;
    return 0;
}

}  // namespace vindelrules_39_0
