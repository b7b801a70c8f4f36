/*
 * Lets a submission pass only when its payload list holds exactly one block. Nothing but the size
 * of the list is looked at, and each refusal is logged before its code is returned.
 */
#include "comp/tavoqor2/checks/ListChecks.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

std::int32_t NoSammeldatenAllowed::process(iface::IVorgang& vorgang, const ProcessingContext& /*context*/,
                                           ProcessingResult& /*result*/) {
    const QORNutzdatenListe* liste = ownNutzdatenListe(vorgang);
    if (liste == nullptr) return code::INKONSISTENTER_ZUSTAND;
    // Zero blocks need a test of their own, since they would pass the one for more than one block
    // below.
    if (liste->size() == 0) {
        hostLog(iface::LOG_ERROR, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return code::INTERNER_FEHLER;
    }
    if (liste->size() > 1) {
        hostLog(iface::LOG_ERROR,
                "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        return code::SAMMELDATEN_NICHT_ERLAUBT;
    }
    return code::OK;
}

}  // namespace tavo::qor2
