/*
 * Turns each reported hint or error into one entry of an in-memory list. Both report methods pass
 * through erfasse and differ only in the kind they hand over. The counts are taken afresh from
 * that list on each call.
 */
#include "vindelrules/model/ErgebnisFacade.h"

#include <algorithm>

namespace vindelrules_39_0 {

// The parameter art is the reporter's category and ends up in Eintrag::klasse, while Eintrag::art
// receives ART_HINWEIS.
int ErgebnisFacade::hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                            const std::string& text, std::int32_t art, const IdentifierSet&, const IdentifierSet&,
                            const IdentifierSet&) {
    erfasse(ART_HINWEIS, regelName, id, feld, text, art);
    return 0;
}

int ErgebnisFacade::fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                           const std::string& text, std::int32_t art, const IdentifierSet&, const IdentifierSet&,
                           const IdentifierSet&) {
    erfasse(ART_FEHLER, regelName, id, feld, text, art);
    return 0;
}

int ErgebnisFacade::anzahl(const std::string&, std::int32_t klasse) const {
    return static_cast<int>(
        std::count_if(eintraege_.begin(), eintraege_.end(), [klasse](const Eintrag& e) { return e.klasse == klasse; }));
}

void ErgebnisFacade::erfasse(std::int32_t art, const std::string& regelName, const std::string& id,
                             const IIdentifier* feld, const std::string& text, std::int32_t klasse) {
    RtInternalIdentifier kopie;
    // A report without a field keeps the default-constructed identifier, so a null pointer is
    // never dereferenced.
    if (feld != nullptr) kopie = RtInternalIdentifier(feld->getName(), feld->getIndices(), feld->getNumber());
    // The braces fill Eintrag in member order, which puts id before regelName, unlike the
    // parameters.
    eintraege_.push_back({id, art, regelName, text, std::move(kopie), klasse});
}

}  // namespace vindelrules_39_0
