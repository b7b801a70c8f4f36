/*
 * Refuses a submission in which two payload blocks carry the same ticket. One pass over the list
 * collects the tickets in a set and ends at the first repeat, so the log names just that ticket.
 */
#include <set>
#include <string>

#include "comp/tavoqor2/checks/ListChecks.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

std::int32_t CheckNutzdatenTickets::process(iface::IVorgang& vorgang, const ProcessingContext& /*context*/,
                                            ProcessingResult& /*result*/) {
    const QORNutzdatenListe* liste = ownNutzdatenListe(vorgang);
    if (liste == nullptr) return code::INKONSISTENTER_ZUSTAND;
    if (liste->size() == 0) {
        hostLog(iface::LOG_ERROR, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return code::INTERNER_FEHLER;
    }

    hostLog(iface::LOG_DETAIL, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    for (std::int32_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        // The second member of the insert result is false when the text is already in the set: T1,
        // T2, T1 stops at index 2. Texts are compared exactly as the blocks hold them.
        if (!tickets.insert(ticket).second) {
            hostLog(iface::LOG_ERROR, "Nutzdatenticket " + ticket + " kommt mehrfach vor");
            return code::TICKET_MEHRFACH;
        }
    }
    return code::OK;
}

}  // namespace tavo::qor2
