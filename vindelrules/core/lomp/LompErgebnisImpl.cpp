/*
 * Filters results by their key before they reach the wrapped sink: hints and errors run through
 * the same test, and whatever passes it is forwarded with its arguments unchanged and the sink's
 * answer returned.
 */
#include "vindelrules/core/lomp/LompErgebnisImpl.h"

#include "vindelrules/model/FehlerKeys.h"

namespace vindelrules_39_0 {

namespace {

// An exact, case-sensitive comparison of the whole key.
bool istTestIdNummer(const std::string& id) {
    return id == IFeldtypVordefiniertFehlerIds::testIDNummer;
}

}  // namespace

int LompErgebnisImpl::hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                              const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                              const IdentifierSet& felder2, const IdentifierSet& felder3) {
    // Tested before forwarding, so a dropped hint never reaches the wrapped sink and cannot enter
    // its count.
    if (istTestIdNummer(id)) return 0;
    return ergebnis_->hinweis(regelName, id, feld, text, art, felder1, felder2, felder3);
}

int LompErgebnisImpl::fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                             const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                             const IdentifierSet& felder2, const IdentifierSet& felder3) {
    if (istTestIdNummer(id)) return 0;
    return ergebnis_->fehler(regelName, id, feld, text, art, felder1, felder2, felder3);
}

}  // namespace vindelrules_39_0
