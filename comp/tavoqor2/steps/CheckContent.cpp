/*
 * Compares one attribute of a block, read through a getter chosen at construction, with a fixed
 * list of accepted values. The two constructors differ in the code they store, and process looks
 * only at that code to decide whether a mismatch also becomes an error entry.
 */
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/steps/BlockChecks.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

CheckContent::CheckContent(std::string feldName, QORDatenGetter getter, const std::string& erwartet,
                           std::int32_t fehlerId, std::string meldung)
    : feldName_(std::move(feldName)),
      getter_(getter),
      erlaubt_(util::split(erwartet, ",:;")),
      fehlerId_(fehlerId),
      meldung_(std::move(meldung)),
      code_(code::FEHLER_GEFUNDEN) {}

// Sets the id to 0 and leaves the message empty, since process reads them only when the code is
// FEHLER_GEFUNDEN.
CheckContent::CheckContent(std::string feldName, QORDatenGetter getter, const std::string& erwartet,
                           std::int32_t resultCode)
    : feldName_(std::move(feldName)),
      getter_(getter),
      erlaubt_(util::split(erwartet, ",:;")),
      fehlerId_(0),
      code_(resultCode) {}

std::int32_t CheckContent::process(iface::ITransferDaten& /*transferDaten*/, QORDaten& block,
                                   const ProcessingContext& /*context*/, ProcessingResult& result) {
    // Only the value is trimmed; the accepted values are compared exactly as split returned them,
    // including upper and lower case.
    const std::string wert = util::trim((block.*getter_)());
    for (const std::string& erlaubt : erlaubt_)
        if (wert == erlaubt) return code::OK;

    hostLog(iface::LOG_ERROR, "\"" + feldName_ + "\" ist nicht " + util::joinAlternatives(erlaubt_));
    if (code_ == code::FEHLER_GEFUNDEN) result.addFehler(block.getNutzdatenTicket(), fehlerId_, meldung_);
    return code_;
}

}  // namespace tavo::qor2
