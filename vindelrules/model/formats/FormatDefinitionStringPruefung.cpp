/*
 * Checks one text value against the rules its constructor set up and stops at the first that
 * fails. Rules that do not apply are switched off by their member values, so one sequence serves
 * free text and both kinds of enumeration. Pattern and membership failures use the message of the
 * format record where there is one, the others use standard texts with the limit filled in.
 */
#include <algorithm>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/formats/FormatDefinitionString.h"
#include "vindelrules/model/formats/FormatMuster.h"

namespace vindelrules_39_0 {

namespace {

using K = IFormaleFehlerConstants;

bool enthaelt(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

/// Texts of the format record name the field and the value with markers of their own, not placeholders.
std::int32_t meldeMitRecordText(const std::string& text, const FormatCheckContext& kontext) {
    // Pattern failures and unknown enumeration values share this one error key and differ only in
    // their text.
    return reportFormatError(kontext.ergebnis, K::stringFalschesMuster, kontext.feld,
                             substituteFieldValueMarkers(text, kontext), kontext.quiet);
}

}  // namespace

std::int32_t FormatDefinitionString::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    const std::string& wert = kontext.wert;
    if (muster_ && !passtGanz(*muster_, wert)) return meldeMitRecordText(fehlertext_, kontext);
    if (istGeschlosseneEnumeration()) {
        // When the caller converts enumerations, the value arrives as display text. With "1" shown
        // as "Januar", "Januar" is then accepted and "1" is refused, unless it is a display text
        // too.
        const bool alsOberflaeche = kontext.darstellung != nullptr && kontext.darstellung->konvertiereEnumerationen() &&
                                    !oberflaecheZuWert_.empty();
        const bool bekannt = alsOberflaeche ? oberflaecheZuWert_.contains(wert) : enthaelt(werte_, wert);
        if (!bekannt) return meldeMitRecordText(getEnumerationFehlertext(kontext.lomp), kontext);
    }
    // Enumerations leave zeilenumbruch_ false, so even a listed value is refused if it contains a
    // line break.
    if (!zeilenumbruch_ && wert.find_first_of("\r\n") != std::string::npos) {
        return reportFormatErrorForField(K::stringMitNewline,
                                         lookupFormatErrorText(Meldung::kStringMitNewline, kontext.lomp), kontext);
    }
    // Counts characters, not bytes: "Bär" is 3, though UTF-8 stores it in 4 bytes. The signed type
    // allows comparison with the signed limits.
    const auto laenge = static_cast<std::int64_t>(utf8Length(wert));
    if (minLaenge_ > 0 && laenge < minLaenge_) {
        const std::string text = replaceAllCopy(lookupFormatErrorText(Meldung::kStringZuKurz, kontext.lomp),
                                                "<minLength>", std::to_string(minLaenge_));
        return reportFormatErrorForField(K::stringZuKurz, text, kontext);
    }
    // The limit itself is allowed: with 5, five characters pass and six fail.
    if (maxLaenge_ >= 1 && laenge > maxLaenge_) {
        const std::string text = replaceAllCopy(lookupFormatErrorText(Meldung::kStringZuLang, kontext.lomp),
                                                "<maxLength>", std::to_string(maxLaenge_));
        return reportFormatErrorForField(K::stringZuLang, text, kontext);
    }
    return PRUEFUNG_GUELTIG;
}

}  // namespace vindelrules_39_0
