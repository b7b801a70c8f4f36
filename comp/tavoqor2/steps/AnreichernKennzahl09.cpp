/*
 * Uses the Kennzahl 09 field of a block for two things: filling in missing adviser and client
 * fields, and comparing the manufacturer id in it with the one in the transfer data. The value is
 * either the bare id or a list of parts separated by "*", and its length decides which. Enrichment
 * comes first, so the block keeps the added values even when the ids turn out to differ.
 */
#include <vector>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/steps/Anreichern.h"
#include "host/api/ITransferDaten.h"
#include "util/StringUtils.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

constexpr std::size_t kHerstellerIdLaenge = 5;
constexpr std::size_t kTeile = 6;

QORIdentifier feld(const char* pfad) {
    return QORIdentifier(pfad, QORIdentifier::Indices{1, 1, 1, 1});
}

// Parts: manufacturer id, adviser name, designation, two telephone parts, client name.
void anreichern(QORDaten& block, const std::vector<std::string>& teile) {
    // Function-local statics: built on the first call and reused for every later block.
    static const QORIdentifier kBeraterName = feld("/Anmeldungssteuern/Steuerfall/Berater/Name");
    static const QORIdentifier kBeraterBezeichnung = feld("/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung");
    static const QORIdentifier kBeraterTelefon = feld("/Anmeldungssteuern/Steuerfall/Berater/Telefon");
    static const QORIdentifier kMandantName = feld("/Anmeldungssteuern/Steuerfall/Mandant/Name");

    // The adviser fields are tested for presence, so one that exists but is empty stays empty,
    // unlike the client name below.
    if (!block.contains(kBeraterName) && !teile[1].empty()) block.setWert(kBeraterName, teile[1]);
    if (!block.contains(kBeraterBezeichnung) && !teile[2].empty()) block.setWert(kBeraterBezeichnung, teile[2]);
    // One telephone part is enough. The two are joined without a separator: "030" and "123" become
    // "030123".
    if (!block.contains(kBeraterTelefon) && (!teile[3].empty() || !teile[4].empty()))
        block.setWert(kBeraterTelefon, teile[3] + teile[4]);
    // An empty client name counts as absent: the Kz09 value is the better source then.
    if (!teile[5].empty() && block.getWert(kMandantName).empty()) block.setWert(kMandantName, teile[5]);
}

}  // namespace

std::int32_t AnreichernKennzahl09::process(iface::ITransferDaten& transferDaten, QORDaten& block,
                                           const ProcessingContext& /*context*/, ProcessingResult& result) {
    if (!block.contains(kennzahl09_)) {
        hostLog(iface::LOG_DETAIL,
                "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies "
                "bereits in VindelRules geprueft worden ist");
        return code::OK;
    }

    const std::string wert = block.getWert(kennzahl09_);
    std::string herstellerId = wert;
    // "12345" has five characters and is the id itself. "12345*A*B*030*123*C" is split into six
    // parts, of which the first is the id and the rest go to anreichern.
    if (wert.size() != kHerstellerIdLaenge) {
        const std::vector<std::string> teile = util::split(wert, "*");
        if (teile.size() == kTeile) {
            anreichern(block, teile);
        } else {
            hostLog(iface::LOG_ERROR, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
            // Surplus parts do not hide a foreign manufacturer id: the first part is still compared.
            if (teile.size() < kTeile) return code::OK;
        }
        // At least six parts exist here, because shorter lists have already returned.
        herstellerId = teile[0];
    }

    if (transferDaten.getHerstellerId() == herstellerId) return code::OK;
    // The difference is an error for the user under id 89, recorded against the ticket of this
    // block.
    result.addFehler(block.getNutzdatenTicket(), 89,
                     "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                     "unterscheiden sich.");
    return code::FEHLER_GEFUNDEN;
}

}  // namespace tavo::qor2
