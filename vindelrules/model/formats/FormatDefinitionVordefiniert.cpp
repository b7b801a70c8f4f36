/*
 * Delegates the check of predefined types to a table of verifiers and translates the outcome into
 * the formal errors of the rule engine. A result is either already a finished formal verdict,
 * which is passed on, or a verifier code, where 0 means valid and any other code must have an
 * error key. One check works with a context and reports errors, the other takes a bare value and
 * only returns the verdict. Conversion goes through the same table, so the type name given at
 * construction governs everything.
 */
#include "vindelrules/model/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/formats/TextVergleich.h"

namespace vindelrules_39_0 {

namespace {

using K = IFormaleFehlerConstants;

/// The only type whose valid values are also held to the length limits of the field.
constexpr char kEMail[] = "EMail";

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatDatenVordefiniert& daten)
    : FormatDefinitionVordefiniert(daten.minLaenge, daten.maxLaenge, textAus(daten.typName)) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string typName)
    : minLaenge_(minLaenge), maxLaenge_(maxLaenge), tabelle_(std::move(typName)) {
    eigenschaften_.setzeZahl(KEY_MinLaenge, minLaenge_);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, maxLaenge_);
    eigenschaften_.setzeText(KEY_Feldtyp, tabelle_.getTypName());
}

std::int32_t FormatDefinitionVordefiniert::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    const PredefinedTypeResult ergebnis = tabelle_.checkField(kontext);
    // A result that did not come from a verifier is final: no key is looked up and nothing is
    // reported here.
    if (!ergebnis.isVerifierResult) return ergebnis.formalResult;
    if (ergebnis.code == 0) return getTypName() == kEMail ? pruefeLaenge(kontext) : PRUEFUNG_GUELTIG;
    // Fetched before the report, so a code without a key throws and leaves no half-made error
    // entry.
    const std::string key = fehlerKey(ergebnis.code);
    return reportFormatErrorForField(key, lookupPredefinedTypeErrorText(key, ergebnis.code, kontext.lomp), kontext);
}

std::int32_t FormatDefinitionVordefiniert::pruefeLaenge(const FormatCheckContext& kontext) const {
    const auto laenge = static_cast<std::int64_t>(utf8Length(kontext.wert));
    const char* key = nullptr;
    std::int32_t nummer = 0;
    const char* platzhalter = nullptr;
    std::int32_t grenze = 0;
    if (minLaenge_ > 0 && laenge < minLaenge_) {
        key = K::stringZuKurz;
        nummer = Meldung::kStringZuKurz;
        platzhalter = "<minLength>";
        grenze = minLaenge_;
    } else if (maxLaenge_ >= 1 && laenge > maxLaenge_) {
        key = K::stringZuLang;
        nummer = Meldung::kStringZuLang;
        platzhalter = "<maxLength>";
        grenze = maxLaenge_;
    } else {
        return PRUEFUNG_GUELTIG;
    }
    // The field name goes in first, as the texts of this type have always been built.
    const std::string mitFeld = substituteFieldName(lookupFormatErrorText(nummer, kontext.lomp), kontext);
    const std::string text = replaceAllCopy(mitFeld, platzhalter, std::to_string(grenze));
    return reportFormatError(kontext.ergebnis, key, kontext.feld, text, kontext.quiet);
}

std::int32_t FormatDefinitionVordefiniert::pruefeWert(const std::string& wert,
                                                      const IDefdatenSteuernummer* defdaten) const {
    const PredefinedTypeResult ergebnis = tabelle_.checkValue(wert, defdaten);
    if (!ergebnis.isVerifierResult) return ergebnis.formalResult;
    if (ergebnis.code == 0) return PRUEFUNG_GUELTIG;
    // The key is not needed, but the call is: it throws for a code the type does not know, so such
    // a code is not mistaken for an ordinary invalid value.
    fehlerKey(ergebnis.code);
    return PRUEFUNG_FEHLER;
}

std::string FormatDefinitionVordefiniert::fehlerKey(std::int32_t code) const {
    std::string key = tabelle_.errorKeyFor(code);
    // An empty key is the table's sign that it has no error for this code. Passing it on would
    // produce a report without a key.
    if (key.empty()) {
        throw std::runtime_error(
            replaceAllCopy("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.", "%s", getTypName()));
    }
    return key;
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                                      bool zurDarstellung,
                                                      const IDefdatenSteuernummer* defdaten) const {
    // Only the converted text is handed on; the second part of the result is dropped.
    return tabelle_.convert(wert, darstellung, zurDarstellung, defdaten).first;
}

std::int32_t FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return vergleicheOhneGrossKlein(a, b);
}

}  // namespace vindelrules_39_0
