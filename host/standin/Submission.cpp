#include "host/standin/Submission.h"

#include <utility>

#include "host/standin/HostDefinitionen.h"
#include "host/standin/HostError.h"
#include "host/standin/Meldungstexte.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/Vorgang.h"

namespace tavo::standin {

namespace iface = plugin2::iface;

namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFehler = 610001002;
constexpr std::int32_t kHinweise = 610001003;

void log(std::int32_t level, const std::string& text) {
    if (iface::IHostLogger* logger = installedLogger()) logger->log(level, text);
}

}  // namespace

bool isSuccessCode(std::int32_t code) {
    return code == kOk || code == kFehler || code == kHinweise;
}

CheckResult check(iface::IVindelDataProcessingService& service, std::string transferXml, const Auftrag& auftrag) {
    TransferHeader header = readTransferHeader(transferXml);
    if (!header.gelesen) log(iface::LOG_WARNING, "host: the transfer header cannot be read");
    Vorgang vorgang(std::move(transferXml), TransferDaten(std::move(header), auftrag));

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

}  // namespace tavo::standin
