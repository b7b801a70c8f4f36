#include "host/standin/Submission.h"

#include <utility>

#include "host/standin/HostDefinitionen.h"
#include "host/standin/HostError.h"
#include "host/standin/Meldungstexte.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/Vorgang.h"
#include "host/standin/print/PrintEngine.h"

namespace tavo::standin {

namespace iface = plugin2::iface;

namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFehler = 610001002;
constexpr std::int32_t kHinweise = 610001003;

void log(std::int32_t level, const std::string& text) {
    if (iface::IHostLogger* logger = installedLogger()) logger->log(level, text);
}

TransferDaten transferDatenOf(const std::string& transferXml, const Auftrag& auftrag) {
    TransferHeader header = readTransferHeader(transferXml);
    if (!header.gelesen) log(iface::LOG_WARNING, "host: the transfer header cannot be read");
    return TransferDaten(std::move(header), auftrag);
}

CheckResult readAndProcess(iface::IVindelDataProcessingService& service, Vorgang& vorgang, const Auftrag& auftrag) {
    CheckResult result;
    result.code = callService("read", [&] { return service.read(vorgang, 0); });
    if (result.code != kOk) return result;
    if (iface::INutzdaten* nutzdaten = vorgang.getNutzdaten();
        nutzdaten != nullptr && auftrag.nutzdatenProtokollieren) {
        callService("dump", [&] { nutzdaten->dump(); });
    }

    HostDefinitionen definitionen;
    Meldungstexte meldungstexte;
    std::string ergebnisXml;
    std::string zusatzAusgabe;
    result.code = callService(
        "process", [&] { return service.process(vorgang, definitionen, meldungstexte, ergebnisXml, zusatzAusgabe); });
    if (isSuccessCode(result.code)) result.ergebnisXml = std::move(ergebnisXml);
    return result;
}

}  // namespace

bool isSuccessCode(std::int32_t code) {
    return code == kOk || code == kFehler || code == kHinweise;
}

CheckResult check(iface::IVindelDataProcessingService& service, std::string transferXml, const Auftrag& auftrag) {
    TransferDaten transferDaten = transferDatenOf(transferXml, auftrag);
    Vorgang vorgang(std::move(transferXml), std::move(transferDaten));
    return readAndProcess(service, vorgang, auftrag);
}

CheckResult checkAndPrint(iface::IVindelDataProcessingService& service, std::string transferXml, Auftrag auftrag) {
    auftrag.druckGewuenscht = true;
    TransferDaten transferDaten = transferDatenOf(transferXml, auftrag);
    Vorgang vorgang(std::move(transferXml), std::move(transferDaten));
    CheckResult result = readAndProcess(service, vorgang, auftrag);
    if (result.code != kOk && result.code != kHinweise) return result;

    HostDefinitionen definitionen;
    print::PrintEngine engine;
    const std::int32_t code = callService("print", [&] { return service.print(vorgang, definitionen, engine); });
    if (code != kOk) {
        result.code = code;
        if (!isSuccessCode(code)) result.ergebnisXml.clear();
    }
    return result;
}

}  // namespace tavo::standin
