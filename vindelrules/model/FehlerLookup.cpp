/*
 * Connects reporters with the message tables. A caller first fetches a raw text by number or by
 * key and code, then has the field placeholders replaced from the context of the check. The other
 * placeholders, such as <maxLength>, pass through untouched.
 */
#include "vindelrules/model/FehlerLookup.h"

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IdentifierText.h"

namespace vindelrules_39_0 {

namespace {

// Both lookups are built on the first call and live until the program ends, so the returned
// reference stays valid. Since C++11 this initialisation is thread-safe.
const DefaultFehlerLookup& lookupFuer(bool lomp) {
    static const DefaultFehlerLookup standard;
    static const LompFehlerLookup vorausgefuellt;
    return lomp ? vorausgefuellt : standard;
}

/// The identifier text of the context; a context without data set writes it in the shared form.
std::string feldText(const FormatCheckContext& kontext) {
    // Without a field the placeholder vanishes: "'$<fieldName>$'" becomes "'$$'".
    if (kontext.feld == nullptr) return "";
    return kontext.daten != nullptr ? kontext.daten->toString(*kontext.feld) : identifierText(*kontext.feld);
}

}  // namespace

std::string lookupFormatErrorText(std::int32_t nummer, bool lomp) {
    return lookupFuer(lomp).getFehlerText(nummer);
}

std::string lookupPredefinedTypeErrorText(const std::string& key, std::int32_t code, bool lomp) {
    return lookupFuer(lomp).getFeldtypText(key, code);
}

std::string substituteFieldName(const std::string& text, const FormatCheckContext& kontext) {
    return replaceAllCopy(text, "<fieldName>", feldText(kontext));
}

std::string substituteFieldValueMarkers(const std::string& text, const FormatCheckContext& kontext) {
    const std::string mitWert = replaceAllCopy(text, "$Feld.Wert$", kontext.wert);
    return replaceAllCopy(mitWert, "$Feld$", "$" + feldText(kontext) + "$");
}

}  // namespace vindelrules_39_0
