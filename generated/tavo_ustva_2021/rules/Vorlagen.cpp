#include "generated/tavo_ustva_2021/rules/Vorlagen.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "generated/tavo_ustva_2021/UStVAFelder.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

/// The fields of the rule set by unique name, with their paths.
const std::map<std::string, const FeldDaten*, std::less<>>& feldverzeichnis() {
    static const std::map<std::string, const FeldDaten*, std::less<>> verzeichnis = [] {
        std::map<std::string, const FeldDaten*, std::less<>> felderNachName;
        for (const FeldDaten& feld : felder()) felderNachName.emplace(feld.uniqueName, &feld);
        return felderNachName;
    }();
    return verzeichnis;
}

const FeldDaten& feld(std::string_view name) {
    const auto eintrag = feldverzeichnis().find(name);
    if (eintrag == feldverzeichnis().end()) {
        throw std::logic_error("Kein Feld der Regelmenge: " + std::string(name));
    }
    return *eintrag->second;
}

bool istGruppe(std::string_view name) {
    return name.starts_with('/');
}

}  // namespace

Indices einzigeInstanz(std::string_view name) {
    const std::string_view pfad = istGruppe(name) ? name : std::string_view(feld(name).pfad);
    const auto teile = std::count(pfad.begin(), pfad.end(), '/');
    Indices indices{NUMBER_NONE};
    indices.insert(indices.end(), static_cast<std::size_t>(teile), 1);
    return indices;
}

RtIdentifierTemplate vorlage(std::string_view name) {
    const Indices instanz = einzigeInstanz(name);
    RtIdentifierTemplateBuilder builder;
    builder.setName(std::string(name)).setRelative(!istGruppe(name)).setIndex(instanz.front());
    for (auto index = instanz.begin() + 1; index != instanz.end(); ++index) builder.addIndex(*index);
    return builder.build();
}

Templates vorlagen(Namen namen) {
    Templates liste;
    liste.reserve(namen.size());
    for (const std::string_view name : namen) liste.push_back(vorlage(name));
    return liste;
}

std::int32_t interneNummer(std::string_view name) {
    return feld(name).interneNr;
}

}  // namespace tavo_ustva_2021
