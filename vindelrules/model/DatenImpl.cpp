/*
 * Holds field values in a map whose keys are RtExternalIdentifier objects built from whatever
 * IIdentifier the caller passes, for storing and lookup alike.
 */
#include "vindelrules/model/DatenImpl.h"

#include "vindelrules/model/IdentifierText.h"

namespace vindelrules_39_0 {

std::string DatenImpl::getWert(const IIdentifier& feld) const {
    const auto it = eintraege_.find(RtExternalIdentifier(feld));
    // An absent field and one stored with an empty value read the same.
    return it == eintraege_.end() ? std::string() : it->second;
}

std::string DatenImpl::toString(const IIdentifier& feld) const {
    return identifierText(feld);
}

std::unique_ptr<IDatenIterator> DatenImpl::iterator() const {
    return std::make_unique<DatenIteratorImpl>(*this);
}

void DatenImpl::setWert(const IIdentifier& feld, std::string wert) {
    // emplace leaves an existing entry alone; assigning through operator[] would overwrite it.
    eintraege_.emplace(RtExternalIdentifier(feld), std::move(wert));
}

// For an empty data set both positions coincide, so hasNext is false from the start.
DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& daten)
    : position_(daten.getEintraege().begin()), ende_(daten.getEintraege().end()), daten_(daten) {}

}  // namespace vindelrules_39_0
