/*
 * Decides about the hint by a chain of early answers read from the global variable store:
 * operating mode, document type, print mode, signature. The order matters, since the first test
 * that applies settles the answer: a preview made by the server gives false before its print mode
 * is looked at. The signature counts only when none of the earlier tests has answered.
 */
#include "comp/tavoqor2/print/Bedingung_nichtFuerFABestimmt.h"

#include <cstdint>
#include <string>

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/attendants/AttendantLookups.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "host/api/PrintVariables.h"

namespace tavo::print2 {

namespace iface = plugin2::iface;
using namespace businesslogic::druckvariable;
using qor2::hostLog;

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) {
    FormatStateVariables* global = nullptr;
    if (!findVariableStoreForBedingung(state, SCOPE_GLOBAL, global)) return false;
    DataSetServiceTAVODataImpl* service = nullptr;
    if (!findDataSetServiceForBedingung(state, service)) return false;

    // What the server prints is what the tax office receives, so it never carries the hint.
    std::string betriebsmodus;
    if (global->getStringVariable(kExportBetriebsmodus, betriebsmodus) && betriebsmodus == "server") return false;
    if (betriebsmodus.empty() || betriebsmodus == "unbekannt")
        hostLog(iface::LOG_ERROR,
                "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                "ausgegangen, dass fuer FA bestimmt ist");

    std::string dokumentTyp;
    // Stands before the print mode test so that a document of type "FZD" gets no hint in a preview
    // either.
    if (global->getStringVariable(kExportDokumentTyp, dokumentTyp) && dokumentTyp == "FZD") return false;

    std::int32_t druckmodus = PRINT_MODE_UNSET;
    // A mode that the store does not hold falls through to the signature test, just as a live
    // print does.
    if (global->getIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), druckmodus) && druckmodus != PRINT_MODE_LIVE)
        return true;

    std::string signiert;
    if (!global->getStringVariable(kExportIstSigniert, signiert)) {
        hostLog(iface::LOG_ERROR,
                "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
                "ausgegangen, dass fuer FA bestimmt ist");
        return false;
    }
    return signiert == "ja";
}

}  // namespace tavo::print2
