#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/model/ErgebnisFacade.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/IFormatDefinition.h"

namespace vindelrules_39_0::testing {

/// What one check of one value gave: the result and the first report, if any.
struct Befund {
    std::int32_t ergebnis = 0;
    std::string key;
    std::string text;
    int anzahlMeldungen = 0;
};

/// Options of a check beyond the value.
struct Pruefoptionen {
    const Darstellung* darstellung = nullptr;
    bool lomp = false;
    bool quiet = false;
    const IDefdatenSteuernummer* defdaten = nullptr;
    const ValidationLogger* logger = nullptr;
};

/// The field every check reports on; its text is /[]/Anmeldungssteuern[1]/Kz83[1].
inline const RtExternalIdentifier& pruefFeld() {
    static const RtExternalIdentifier feld("/Anmeldungssteuern/Kz83", {1, 1}, NUMBER_NONE);
    return feld;
}
inline constexpr char kPruefFeldText[] = "/[]/Anmeldungssteuern[1]/Kz83[1]";

/// Checks the value as a validation run would, with a data set and sink of its own and without meta data.
inline Befund pruefe(const IFormatDefinition& format, const std::string& wert, const Pruefoptionen& optionen = {}) {
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    FormatCheckContext kontext{
        wert,   &pruefFeld(), &ergebnis, optionen.quiet, optionen.darstellung, optionen.defdaten, optionen.logger,
        &daten, optionen.lomp};
    Befund befund;
    befund.ergebnis = format.pruefe(kontext, nullptr);
    const auto eintraege = ergebnis.getEintraege();
    befund.anzahlMeldungen = static_cast<int>(eintraege.size());
    if (!eintraege.empty()) {
        befund.key = eintraege.front().id;
        befund.text = eintraege.front().text;
    }
    return befund;
}

/// The key of the error that the value gives, empty when it passes.
inline std::string keyOf(const IFormatDefinition& format, const std::string& wert, const Pruefoptionen& optionen = {}) {
    return pruefe(format, wert, optionen).key;
}

}  // namespace vindelrules_39_0::testing
