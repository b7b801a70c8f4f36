#include "comp/ustva/UStVADataProcessingService.h"

#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/reading/ReadNutzdaten.h"
#include "comp/tavoqor2/result/BearbeiteVorgangWriter.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/ustva/UStVAProcessingSteps.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "vindelrules/xml/QXMLReader.h"

namespace tavo::ustva {

namespace iface = plugin2::iface;

UStVADataProcessingService::UStVADataProcessingService(const vindelrules_39_0::IVRValidator& validator,
                                                       const qor2::DruckvorlageInfo& druckvorlageInfo,
                                                       iface::IHostContext* hostContext)
    : BasePluginService(hostContext), validator_(&validator), druckvorlageInfo_(&druckvorlageInfo) {}

std::int32_t UStVADataProcessingService::read(iface::IVorgang& vorgang, std::int32_t /*reserved*/) {
    // The payload's root element is the first path part of every field.
    const vindelrules_39_0::QXMLReader reader(true);
    return qor2::readNutzdaten(getHostContext(), vorgang, &reader, false);
}

std::int32_t UStVADataProcessingService::transform(iface::IVorgang& /*vorgang*/, std::int32_t /*modus*/) {
    return qor2::code::NICHT_UNTERSTUETZT;
}

std::int32_t UStVADataProcessingService::transformXml(iface::IVorgang& /*vorgang*/, const std::string& /*eingabe*/,
                                                      std::string& /*ausgabe*/) {
    return qor2::code::NICHT_UNTERSTUETZT;
}

std::int32_t UStVADataProcessingService::process(iface::IVorgang& vorgang, iface::IHostDefinitionen& definitionen,
                                                 iface::IMeldungstexte& meldungstexte, std::string& ergebnisXml,
                                                 std::string& zusatzAusgabe) {
    UStVAProcessingSteps steps(*validator_, vorgang.getTransferDaten().getDatenart());
    const qor2::ProcessingContext context(getHostContext(), definitionen, meldungstexte);
    qor2::ProcessingResult result(ergebnisXml);

    const std::int32_t resultCode = steps.process(vorgang, context, result);
    if (qor2::isSuccessCode(resultCode))
        ergebnisXml = qor2::writeBearbeiteVorgang(getHostContext(), vorgang.getTransferDaten(), result);
    zusatzAusgabe = result.getZusatzText();
    return resultCode;
}

std::int32_t UStVADataProcessingService::print(iface::IVorgang& /*vorgang*/, iface::IHostDefinitionen& /*definitionen*/,
                                               iface::IPrintEngine& /*engine*/) {
    return qor2::code::NICHT_UNTERSTUETZT;
}

}  // namespace tavo::ustva
