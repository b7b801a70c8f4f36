/*
 * Takes the payload list out of the request and hands its blocks one after another to the same
 * step sequence, with one transfer data object and one result shared by all of them. The list is
 * checked before anything else is touched. The codes of the blocks are merged, so errors found in
 * the first block are still answered when the second one gives 0.
 */
#include "comp/tavoqor2/pipeline/LoopNutzdaten.h"

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "host/api/IVorgang.h"

namespace tavo::qor2 {

std::int32_t LoopNutzdaten::process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                                    ProcessingResult& result) {
    QORNutzdatenListe* liste = ownNutzdatenListe(vorgang);
    if (liste == nullptr) return code::INKONSISTENTER_ZUSTAND;

    plugin2::iface::ITransferDaten& transferDaten = vorgang.getTransferDaten();
    const auto count = static_cast<std::int32_t>(liste->size());
    const std::unique_ptr<plugin2::iface::IProgress> progress = createProgress(context.getHostContext());

    std::int32_t resultCode = code::OK;
    for (std::int32_t i = 0; i < count; ++i) {
        if (progress) progress->report(plugin2::iface::PROGRESS_PROCESSING, i, count);
        resultCode = combineResultCodes(resultCode, steps_->process(transferDaten, liste->at(i), context, result));
        if (!isSuccessCode(resultCode)) break;
    }
    // Reached after an early stop too, so the progress ends at count of count even when a block
    // failed.
    if (progress) progress->report(plugin2::iface::PROGRESS_PROCESSING, count, count);
    return resultCode;
}

}  // namespace tavo::qor2
