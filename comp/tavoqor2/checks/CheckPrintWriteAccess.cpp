/*
 * Finds out, when printing is requested, whether the PDF file of each block can be written. For
 * each block the full file name is built and then probed through one file-system object obtained
 * from the host's factory. The first name or file that fails ends the run with its code, so later
 * blocks are not probed.
 */
#include <fstream>
#include <memory>
#include <string>

#include "comp/tavoqor2/checks/ListChecks.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/print/PdfFileName.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "host/api/HostFactories.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "util/FileSystem.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

// An existing file that the host grants write access to must also open for reading and writing, so
// that a file locked or held by the system is found before the print run.
bool opensForWriting(const std::string& name) {
    // Opening for both reading and writing neither creates a missing file nor truncates an
    // existing one, so the probe leaves the content alone. The stream closes itself on return.
    const std::fstream file(util::nativePath(util::Path(name)), std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open();
}

// The file object is shared by all blocks, so the path must be set before any other call on it.
std::int32_t checkFile(iface::IFileSystemObject& file, const std::string& name) {
    file.setPath(name);
    if (!file.checkAccess(iface::ACCESS_EXISTS)) {
        if (!file.create()) {
            hostLog(iface::LOG_ERROR, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name);
            return code::PDF_NICHT_SCHREIBBAR;
        }
        // Creating the file has already shown that the path is writable, so this branch ends
        // without the access checks below.
        file.release(0);
        return code::OK;
    }
    // The trial opening runs only when the host has granted write access.
    if (!file.checkAccess(iface::ACCESS_WRITE) || !opensForWriting(name)) {
        hostLog(iface::LOG_ERROR, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name);
        return code::PDF_NICHT_SCHREIBBAR;
    }
    return code::OK;
}

}  // namespace

std::int32_t CheckPrintWriteAccess::process(iface::IVorgang& vorgang, const ProcessingContext& context,
                                            ProcessingResult& /*result*/) {
    const iface::ITransferDaten& transferDaten = vorgang.getTransferDaten();
    // This comes before the list is fetched, so without a print request a missing payload list is
    // no error here.
    if (!transferDaten.isDruckGewuenscht()) return code::OK;

    const QORNutzdatenListe* liste = ownNutzdatenListe(vorgang);
    if (liste == nullptr) return code::INKONSISTENTER_ZUSTAND;

    const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_FILE_SYSTEM);
    if (factory == nullptr) {
        hostLog(iface::LOG_ERROR, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return code::INTERNER_FEHLER;
    }
    // The unique pointer takes over the object made by the factory and frees it on every return
    // path; it may be null, hence the test below.
    const std::unique_ptr<iface::IFileSystemObject> file(
        iface::fromFactory<iface::FACTORY_FILE_SYSTEM>(factory, context.getHostContext()));
    if (!file) {
        hostLog(iface::LOG_ERROR, "Dateisystemobjekt kann nicht instanziiert werden");
        return code::INTERNER_FEHLER;
    }

    const bool severalBlocks = liste->size() > 1;
    // An empty list makes no turn and answers OK.
    for (std::int32_t i = 0; i < liste->size(); ++i) {
        const std::string name = buildPdfFileName(context.getHostContext(), transferDaten.getPdfDateiname(),
                                                  liste->at(i).getNutzdatenTicket(), severalBlocks);
        if (name.empty()) {
            hostLog(iface::LOG_ERROR, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return code::INTERNER_FEHLER;
        }
        const std::int32_t resultCode = checkFile(*file, name);
        if (resultCode != code::OK) return resultCode;
    }
    return code::OK;
}

}  // namespace tavo::qor2
