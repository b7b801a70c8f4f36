/*
 * Takes one print from the page description to the saved PDF and turns whatever is thrown on the
 * way into a log line and a return code. The description is parsed and its classes are made first;
 * then the variables are set, the fixation runs, and the outputs and footers are rendered before
 * the writer saves. These steps share one engine state, created anew for each print: the engine
 * and the fixation fill its global store, and the renderer reads from it.
 */
#include "host/standin/print/PrintEngine.h"

#include <exception>
#include <utility>

#include "host/api/FormatFixationExternalClass.h"
#include "host/api/IPrintDaten.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "host/api/PrintException.h"
#include "host/api/PrintVariables.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/print/EngineState.h"
#include "host/standin/print/HaruPageWriter.h"
#include "host/standin/print/PageDescription.h"
#include "host/standin/print/PrintClasses.h"
#include "host/standin/print/PrintDataSet.h"
#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"
#include "host/standin/print/Renderer.h"
#include "host/standin/print/XmlTree.h"
#include "util/Convert.h"
#include "util/FileSystem.h"

namespace tavo::standin::print {

namespace iface = plugin2::iface;

namespace {

/// The engine prints for a client, as the plug-in's operating-mode variable counts: 1 server, 2 client.
constexpr char kClientMode[] = "2";

void log(std::int32_t level, const std::string& text) {
    // Without an installed logger the message is dropped; the return code still tells the caller
    // of a failure.
    if (iface::IHostLogger* logger = installedLogger()) logger->log(level, "print: " + text);
}

/// The variables that the engine sets before the fixation runs.
void setEngineVariables(VariableStore& global, const PageDescription& description,
                        const iface::ITransferDaten& transferDaten) {
    global.setStringVariable("tavo.betriebsmodus", kClientMode);
    global.setStringVariable("tavo.print.tavoPrintVersion", kPrintEngineVersion);
    global.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(),
                          transferDaten.isVorschau() ? print2::PRINT_MODE_PREVIEW : print2::PRINT_MODE_LIVE);
    // The description's variables come last in the same store, so one that bears the name of an
    // engine variable replaces it.
    for (const auto& [name, value] : description.globalVariables) global.setTemplateVariable(name, value);
}

/// Runs the fixation and copies its export variables into the global store, where they are plain values.
void runFixation(print2::FormatFixationExternalClass& fixation, const Fixation& declared, EngineState& state) {
    print2::SimplyTypedMap input;
    // Inputs are handed over unexpanded: a "${name}" in a declared value reaches the fixation as
    // written.
    for (const auto& [name, value] : declared.inputVariables) input.setStringVariable(name, value);
    print2::SimplyTypedMap exports;
    try {
        fixation.run(state, declared.exportVariables, input, exports);
    } catch (const print2::PrintException& exception) {
        // Only a PrintException gets this code; anything else the fixation throws passes on to
        // createPdf and is answered as kRenderingFailed.
        throw PrintFailure(kFixationFailed,
                           "the fixation " + declared.className + " ended the print: " + exception.what() + " (" +
                               exception.getSourceFile() + ", line " + util::toString(exception.getLine()) + ")");
    }
    // Reached only when the fixation returns normally. An export replaces a description variable
    // of the same name and is no template text, so a "${" inside it is printed literally.
    for (const auto& [name, value] : exports.entries()) state.global().setStringVariable(name, value);
}

}  // namespace

PrintEngine::PrintEngine() : PrintEngine(makeHaruPageWriter) {}

PrintEngine::PrintEngine(WriterFactory makeWriter) : makeWriter_(std::move(makeWriter)) {}

std::int32_t PrintEngine::createPdf(iface::IVorgang& vorgang, iface::IPrintDaten& daten,
                                    const print2::ObjectFactory& factory, const std::string& pageDescription,
                                    bool /*severalBlocks*/, std::int32_t /*reserved1*/, std::int32_t /*reserved2*/) {
    try {
        print(vorgang, daten, factory, pageDescription);
        return kPrintOk;
    } catch (const PrintFailure& failure) {
        log(iface::LOG_ERROR, failure.what());
        return failure.code();
    } catch (const std::exception& exception) {
        log(iface::LOG_ERROR, std::string("the print failed: ") + exception.what());
    } catch (...) {
        log(iface::LOG_ERROR, "the print failed for an unknown reason");
    }
    // Both general handlers end up here, since they have no code of their own to answer.
    return kRenderingFailed;
}

void PrintEngine::print(iface::IVorgang& vorgang, iface::IPrintDaten& daten, const print2::ObjectFactory& factory,
                        const std::string& pageDescription) {
    const PageDescription description = buildPageDescription(readXmlTree(pageDescription));
    const std::string fileName = daten.getPdfDateiname();
    // Tested before any class is made, so a print without a target never runs the fixation.
    if (fileName.empty()) throw PrintFailure(kPdfNotWritten, "the print data name no PDF file");

    // Every class is made before anything runs, so that a misspelt name fails every print alike.
    const ConditionSet conditions(description, factory);
    AttendantList attendants = createAttendants(description, factory);
    const auto fixation = createFixation(description, factory);

    // Declared before the state that it is registered with, so it is destroyed after it.
    PrintDataSet dataSet(daten);
    EngineState state;
    state.addService(print2::DataSetServiceTAVODataImpl::getDataSetServiceName(), dataSet);
    const iface::ITransferDaten* transferDaten = daten.getTransferDaten();
    // The print data's own transfer data take precedence; those of the Vorgang serve only when
    // there are none.
    setEngineVariables(state.global(), description,
                       transferDaten != nullptr ? *transferDaten : vorgang.getTransferDaten());
    // Has to run before the rendering, because the templates read its exports from the global
    // store.
    if (fixation) runFixation(*fixation, *description.fixation, state);

    // A new writer for each print keeps pages of an earlier call out of this PDF.
    const std::unique_ptr<PageWriter> writer = makeWriter_();
    if (writer == nullptr) throw PrintFailure(kRenderingFailed, "no page writer could be made");
    Renderer renderer(description, state, *writer, dataSet, conditions, attendants);
    renderer.renderOutputs();
    // Must follow the outputs: they set the footer's name and settle the number of pages.
    renderer.renderFooters();
    // Only the saving is wrapped, so that a failed layout is not reported as an unwritable file.
    try {
        writer->save(util::nativePath(util::Path(fileName)));
    } catch (const std::exception& exception) {
        throw PrintFailure(kPdfNotWritten, "the PDF cannot be written to " + fileName + ": " + exception.what());
    }
    log(iface::LOG_DETAIL, "PDF written to " + fileName);
}

}  // namespace tavo::standin::print
