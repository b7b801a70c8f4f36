/*
 * Keeps a copy of each reported error or hint and passes the call on to the wrapped sink with its
 * arguments unchanged. Both reporting methods go through merke, which differs between them only in
 * the istFehler flag.
 */
#include "vindelrules/core/validation/ErgebnisWrapper.h"

namespace vindelrules_39_0 {

void ErgebnisWrapper::merke(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                            const std::string& text, std::int32_t art, bool istFehler) {
    // The entry owns a copy because feld is only a pointer from the reporter, while entries are
    // read later. The three field sets are forwarded but not recorded.
    RtExternalIdentifier kopie =
        feld == nullptr ? RtExternalIdentifier("", Indices(), NUMBER_NONE) : RtExternalIdentifier(*feld);
    eintraege_.push_back(Eintrag{regelName, id, std::move(kopie), text, art, istFehler});
}

int ErgebnisWrapper::hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                             const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                             const IdentifierSet& felder2, const IdentifierSet& felder3) {
    // Recording comes first, so the entry is there even when the wrapped sink throws.
    merke(regelName, id, feld, text, art, false);
    return ergebnis_->hinweis(regelName, id, feld, text, art, felder1, felder2, felder3);
}

int ErgebnisWrapper::fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                            const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                            const IdentifierSet& felder2, const IdentifierSet& felder3) {
    merke(regelName, id, feld, text, art, true);
    return ergebnis_->fehler(regelName, id, feld, text, art, felder1, felder2, felder3);
}

}  // namespace vindelrules_39_0
