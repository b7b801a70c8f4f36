/*
 * Serves the host's calls for a submission. Reading turns the document into payload blocks;
 * processing builds a pipeline for the data type, runs it and writes the result XML; printing
 * obtains the page description and starts a print run with the classes that the template may ask
 * for. The two transform calls just answer a code. The class itself adds two borrowed pointers and
 * no call changes them, so nothing is carried from one call to the next here.
 */
#include "comp/ustva/UStVADataProcessingService.h"

#include <memory>
#include <string>

#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/print/Bedingung_nichtFuerFABestimmt.h"
#include "comp/tavoqor2/print/PrintRun.h"
#include "comp/tavoqor2/print/PrintUtils.h"
#include "comp/tavoqor2/print/attendants/BasicIteratorAttendant.h"
#include "comp/tavoqor2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/tavoqor2/reading/ReadNutzdaten.h"
#include "comp/tavoqor2/result/BearbeiteVorgangWriter.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/ustva/UStVAProcessingSteps.h"
#include "comp/ustva/print/UStVAVorbereitung.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "host/api/PrintObjects.h"
#include "vindelrules/xml/QXMLReader.h"
#include "vindelrules/xml/QXMLReaderMitParser.h"

namespace tavo::ustva {

namespace iface = plugin2::iface;

// Taking references rules out null, so the methods below dereference both pointers without a
// check.
UStVADataProcessingService::UStVADataProcessingService(const vindelrules_39_0::IVRValidator& validator,
                                                       const GespeicherteDruckvorlage& druckvorlage,
                                                       iface::IHostContext* hostContext)
    : BasePluginService(hostContext), validator_(&validator), druckvorlage_(&druckvorlage) {}

std::int32_t UStVADataProcessingService::read(iface::IVorgang& vorgang, std::int32_t /*reserved*/) {
    // The payload's root element is the first path part of every field. One parser serves all blocks of
    // the document: setting one up costs more than reading a block.
    const vindelrules_39_0::QXMLReaderMitParser reader(vindelrules_39_0::QXMLReader(true));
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
    // The shape of the pipeline depends on the data type, so it is built anew for each call. Its
    // constructor reads the meta model and can throw; ergebnisXml and zusatzAusgabe are then still
    // untouched.
    UStVAProcessingSteps steps(*validator_, vorgang.getTransferDaten().getDatenart());
    const qor2::ProcessingContext context(getHostContext(), definitionen, meldungstexte);
    // Takes in the earlier result XML, so it has to be built before ergebnisXml is assigned below.
    qor2::ProcessingResult result(ergebnisXml);

    const std::int32_t resultCode = steps.process(vorgang, context, result);
    if (qor2::isSuccessCode(resultCode))
        ergebnisXml = qor2::writeBearbeiteVorgang(getHostContext(), vorgang.getTransferDaten(), result);
    // Stands outside the condition, so a run that ends with a failure code hands over its extra
    // text too.
    zusatzAusgabe = result.getZusatzText();
    return resultCode;
}

std::int32_t UStVADataProcessingService::print(iface::IVorgang& vorgang, iface::IHostDefinitionen& definitionen,
                                               iface::IPrintEngine& engine) {
    // Fetched before the engine is used, so a template that cannot be had ends the call before any
    // printing.
    std::string pageDescription;
    if (!qor2::PrintUtils::getPageDescription(getHostContext(), druckvorlage_->stream,
                                              druckvorlage_->komprimierteGroesse, *druckvorlage_->info,
                                              pageDescription))
        return qor2::code::ALLGEMEINER_FEHLER;

    // The names under which the template asks the engine for the plug-in's classes.
    print2::ObjectFactory factory;
    // Each string must equal the class name that the template uses; a further plug-in class named
    // there needs its own allocator here.
    factory.addAllocator("UStVAVorbereitung", std::make_unique<print2::ObjectAllocator<UStVAVorbereitung>>());
    factory.addAllocator("BasicIteratorAttendant",
                         std::make_unique<print2::ObjectAllocator<print2::BasicIteratorAttendant>>());
    factory.addAllocator("PropertyPublisherAttendant",
                         std::make_unique<print2::ObjectAllocator<print2::PropertyPublisherAttendant>>());
    factory.addAllocator("Bedingung_nichtFuerFABestimmt",
                         std::make_unique<print2::ObjectAllocator<print2::Bedingung_nichtFuerFABestimmt>>());
    // The factory is local to this call, so nothing may hold on to it once runPrint has returned.
    return qor2::runPrint(getHostContext(), vorgang, engine, factory, definitionen, pageDescription, validator_);
}

}  // namespace tavo::ustva
