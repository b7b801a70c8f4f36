#include "comp/tavoqor2/print/PrintRun.h"

#include <exception>

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/print/PdfFileName.h"
#include "comp/tavoqor2/print/PrintDaten.h"
#include "host/api/IPrintEngine.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

std::int32_t printBlock(iface::IVorgang& vorgang, iface::IPrintEngine& engine, const print2::ObjectFactory& factory,
                        const std::string& pageDescription, bool severalBlocks, std::int32_t index, PrintDaten& daten) {
    const std::string nummer = std::to_string(index);
    try {
        hostLog(iface::LOG_DETAIL, "Beginn PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks");
        const std::int32_t resultCode = engine.createPdf(vorgang, daten, factory, pageDescription, severalBlocks, 0, 0);
        if (resultCode == code::OK)
            hostLog(iface::LOG_DETAIL, "Beende PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks: Keine Fehler");
        return resultCode;
    } catch (const std::exception& e) {
        hostLog(iface::LOG_ERROR, std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + e.what());
        return code::ALLGEMEINER_FEHLER;
    }
}

std::int32_t endWithError(std::int32_t resultCode) {
    hostLog(iface::LOG_PROGRESS, "Beende PDF-Erstellung: Fehler sind aufgetreten");
    return resultCode;
}

}  // namespace

std::int32_t runPrint(iface::IHostContext* hostContext, iface::IVorgang& vorgang, iface::IPrintEngine& engine,
                      const print2::ObjectFactory& factory, iface::IHostDefinitionen& definitionen,
                      const std::string& pageDescription, const vindelrules_39_0::IVRValidator* validator) {
    auto* liste = dynamic_cast<QORNutzdatenListe*>(vorgang.getNutzdaten());
    if (liste == nullptr) {
        hostLog(iface::LOG_ERROR, "Keine Nutzdaten vorhanden");
        return code::ALLGEMEINER_FEHLER;
    }
    const std::int32_t anzahl = liste->size();
    const bool severalBlocks = anzahl > 1;
    iface::ITransferDaten& transferDaten = vorgang.getTransferDaten();
    hostLog(iface::LOG_PROGRESS, "Beginne PDF-Erstellung von " + std::to_string(anzahl) + " Nutzdatenbloecken");

    for (std::int32_t i = 0; i < anzahl; ++i) {
        QORDaten& block = liste->at(i);
        std::string dateiname =
            buildPdfFileName(hostContext, transferDaten.getPdfDateiname(), block.getNutzdatenTicket(), severalBlocks);
        // The write-access check refuses such a ticket too, but a host may print without that check.
        if (dateiname.empty()) {
            hostLog(iface::LOG_ERROR, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return endWithError(code::INTERNER_FEHLER);
        }
        const std::int32_t resultCode = [&] {
            PrintDaten daten(block, i, anzahl, validator, &transferDaten, std::move(dateiname), &definitionen);
            return printBlock(vorgang, engine, factory, pageDescription, severalBlocks, i, daten);
        }();
        if (resultCode != code::OK) {
            hostLog(iface::LOG_ERROR,
                    "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " + std::to_string(resultCode));
            return endWithError(resultCode);
        }
    }
    hostLog(iface::LOG_PROGRESS, "Beende PDF-Erstellung: Keine Fehler");
    return code::OK;
}

}  // namespace tavo::qor2
