/*
 * Looks up each field of a block in the meta model and refuses the block if any of them is marked
 * as inserted. kennzeichnungOf classifies a field name and remembers the answer, while process
 * walks the block, logs according to the class and forms the result code. Only the log names the
 * fields; the processing result receives no entry.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/steps/BlockChecks.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

// An empty optional equals neither string, so a field without the mark counts as not inserted.
bool isEingefuegt(const std::optional<std::string>& kennzeichen) {
    return kennzeichen == "J" || kennzeichen == "P";
}

}  // namespace

// The answer "unknown" is remembered too. If the model throws, nothing is stored, because the
// entry is added last, and the next call asks the model again.
CheckEingefuegtKennzeichen::Kennzeichnung CheckEingefuegtKennzeichen::kennzeichnungOf(const std::string& pfad) {
    const auto bekannt = kennzeichnungen_.find(pfad);
    if (bekannt != kennzeichnungen_.end()) return bekannt->second;
    Kennzeichnung kennzeichnung = Kennzeichnung::Unbekannt;
    if (const vindelrules_39_0::IMetaFeld* feld = vindelrules_39_0::metaFeld(*meta_, pfad)) {
        const auto kennzeichen =
            vindelrules_39_0::wertAlsOptional<std::string>(*feld, vindelrules_39_0::KEY_EingefuegtKennzeichen);
        kennzeichnung = isEingefuegt(kennzeichen) ? Kennzeichnung::Eingefuegt : Kennzeichnung::Keine;
    }
    kennzeichnungen_.emplace(pfad, kennzeichnung);
    return kennzeichnung;
}

std::int32_t CheckEingefuegtKennzeichen::process(iface::ITransferDaten& /*transferDaten*/, QORDaten& block,
                                                 const ProcessingContext& /*context*/, ProcessingResult& /*result*/) {
    bool gefunden = false;
    // Every field is examined, so that each marked field gets its own log line.
    for (const auto iterator = block.iterator(); iterator->hasNext(); iterator->next()) {
        const std::string& pfad = iterator->getIdentifier().getName();
        try {
            switch (kennzeichnungOf(pfad)) {
                case Kennzeichnung::Unbekannt:
                    // Logged for each occurrence, even when the class came from the remembered
                    // answers. It does not affect the result code.
                    hostLog(iface::LOG_WARNING, "Unbekanntes Feld \"" + pfad +
                                                    "\" - Meta-Informationen nicht gefunden, evtl. ist der "
                                                    "XML-Datensatz nicht korrekt aufgebaut.");
                    break;
                case Kennzeichnung::Eingefuegt:
                    hostLog(iface::LOG_ERROR, "Nutzdaten enthalten das Feld \"" + pfad +
                                                  "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                    gefunden = true;
                    break;
                case Kennzeichnung::Keine:
                    break;
            }
        } catch (const std::runtime_error& e) {
            // Ends the walk at once: later fields go unexamined, and INTERNER_FEHLER is answered
            // even if a marked field was found before.
            hostLog(iface::LOG_ERROR,
                    "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" + pfad + "\" : " + e.what());
            return code::INTERNER_FEHLER;
        }
    }
    // The code is formed after the walk, so two marked fields give two log lines but one
    // EINGEFUEGTES_FELD.
    return gefunden ? code::EINGEFUEGTES_FELD : code::OK;
}

}  // namespace tavo::qor2
