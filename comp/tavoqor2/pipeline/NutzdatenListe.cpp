/*
 * Narrows the request's payload with a checked cast, which gives null for a missing payload as
 * well as for a foreign type, so one test covers both cases.
 */
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"
#include "host/api/IVorgang.h"

namespace tavo::qor2 {

QORNutzdatenListe* ownNutzdatenListe(plugin2::iface::IVorgang& vorgang) {
    auto* liste = dynamic_cast<QORNutzdatenListe*>(vorgang.getNutzdaten());
    if (liste == nullptr)
        hostLog(plugin2::iface::LOG_ERROR, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return liste;
}

}  // namespace tavo::qor2
