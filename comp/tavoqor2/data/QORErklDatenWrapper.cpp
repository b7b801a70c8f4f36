/*
 * Forwards reads to the wrapped declaration data, answers "x" for groups of the meta model and
 * refuses writes.
 */
#include "comp/tavoqor2/data/QORErklDatenWrapper.h"

#include <stdexcept>

#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

QORErklDatenWrapper::QORErklDatenWrapper(const QORErklDaten& daten, const vr::IMetaDatenartVZApp& meta)
    : daten_(daten), meta_(meta) {}

std::string QORErklDatenWrapper::getWert(const vr::IIdentifier& feld) const {
    // The meta model is asked first, so a group reads as "x" even if the wrapped data holds a
    // value under that identifier. Just the name counts here; the indices and the number play no
    // part.
    if (vr::metaContainer(meta_, feld.getName()) != nullptr) return "x";
    return daten_.getWert(feld);
}

std::unique_ptr<vr::IDatenIterator> QORErklDatenWrapper::iterator() const {
    return daten_.iterator();
}

void QORErklDatenWrapper::setWert(const vr::IIdentifier&, std::string) {
    throw std::runtime_error("Die Methode 'addWert()' wird vom QORErklDatenWrapper nicht unterstuetzt");
}

std::string QORErklDatenWrapper::getPrivateKennnummer(const vr::IIdentifier& feld) const {
    return daten_.getPrivateKennnummer(feld);
}

const std::string& QORErklDatenWrapper::getNutzdatenTicket() const {
    return daten_.getNutzdatenTicket();
}

// The view's own toString is the inherited short text. This method asks the wrapped object
// instead, so wrapped QOREErklDaten answer with their location text.
std::string QORErklDatenWrapper::toStringWrapped(const vr::IIdentifier& feld) const {
    return daten_.toString(feld);
}

}  // namespace tavo::qor2
