/*
 * Runs the children of a sequence in the order in which they were added, for whole requests and
 * for single payload blocks alike. Both loops fold each child's code into a running one and test
 * the merged code. A sequence nested as a child therefore passes its failure up and ends the outer
 * sequence as well.
 */
#include "comp/tavoqor2/pipeline/ProcessingSteps.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "host/api/IHostLogger.h"

namespace tavo::qor2 {

std::int32_t ProcessingSteps::process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                                      ProcessingResult& result) {
    hostLog(plugin2::iface::LOG_DETAIL, "Beginne Verarbeitung von " + name_);
    std::int32_t resultCode = code::OK;
    for (const auto& step : children()) {
        resultCode = combineResultCodes(resultCode, step->process(vorgang, context, result));
        // The break leaves only the loop, so the closing log line is written after a failure too.
        if (!isSuccessCode(resultCode)) break;
    }
    hostLog(plugin2::iface::LOG_DETAIL, "Beende Verarbeitung von " + name_);
    return resultCode;
}

std::int32_t NutzdatenProcessingSteps::process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                                               const ProcessingContext& context, ProcessingResult& result) {
    // LoopNutzdaten calls this once per block, so a named sequence repeats its pair of log lines
    // for each block.
    if (!name_.empty()) hostLog(plugin2::iface::LOG_DETAIL, "Beginne Verarbeitung von " + name_);
    std::int32_t resultCode = code::OK;
    for (const auto& step : children()) {
        resultCode = combineResultCodes(resultCode, step->process(transferDaten, block, context, result));
        if (!isSuccessCode(resultCode)) break;
    }
    if (!name_.empty()) hostLog(plugin2::iface::LOG_DETAIL, "Beende Verarbeitung von " + name_);
    return resultCode;
}

}  // namespace tavo::qor2
