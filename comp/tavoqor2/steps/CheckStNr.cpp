/*
 * Compares the start of a block's tax number with the block's recipient and reports a mismatch as
 * a user error, provided that a number is present and the recipient is a tax office.
 */
#include "comp/tavoqor2/data/Empfaenger.h"
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/steps/BlockChecks.h"
#include "util/Utf8.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

std::int32_t CheckStNr::process(iface::ITransferDaten& /*transferDaten*/, QORDaten& block,
                                const ProcessingContext& /*context*/, ProcessingResult& result) {
    const std::string steuernummer = util::trim(block.getWert(steuernummer_));
    if (steuernummer.empty()) return code::OK;

    const Empfaenger empfaenger = empfaengerOf(block);
    // compare takes at most four characters, so a shorter number is compared whole. For the
    // recipient "9198" the number "9198123" passes, while "919" fails.
    if (empfaenger.istFinanzamt() && steuernummer.compare(0, 4, empfaenger.text) != 0) {
        hostLog(iface::LOG_ERROR, "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
        result.addFehler(
            block.getNutzdatenTicket(), 80,
            "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
        return code::FEHLER_GEFUNDEN;
    }
    return code::OK;
}

}  // namespace tavo::qor2
