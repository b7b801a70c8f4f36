/*
 * Logs the payload blocks of a submission and gives checked access to them by position.
 */
#include "comp/tavoqor2/data/QORNutzdatenListe.h"

#include <stdexcept>

#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"
#include "util/Convert.h"

namespace tavo::qor2 {

void QORNutzdatenListe::dump() const {
    hostLog(plugin2::iface::LOG_PROGRESS,
            "QORNutzdatenListe  Nutzdatenliste mit " + util::toString(blocks_.size()) + " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // The log counts from 1, whereas at counts from 0: the block logged as 1 is at(0).
        hostLog(plugin2::iface::LOG_DETAIL, "QORNutzdatenListe  - " + util::toString(i + 1) + ". Nutzdatensatz:");
        blocks_[i]->dump();
    }
}

QORDaten& QORNutzdatenListe::at(std::int32_t position) const {
    // Negative positions must be refused before the cast below, which would turn -1 into a huge
    // index.
    if (position < 0 || position >= size())
        throw std::out_of_range("Nutzdatenblock " + util::toString(position) + " existiert nicht");
    return *blocks_[static_cast<std::size_t>(position)];
}

}  // namespace tavo::qor2
