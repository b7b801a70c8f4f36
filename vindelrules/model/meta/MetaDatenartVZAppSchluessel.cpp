// The keyed interface of the data type: what getWert refuses and what getWertParams computes.
#include <stdexcept>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaDataValidierungIntern.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaRegel.h"
#include "vindelrules/model/sorting/SortedData.h"
#include "vindelrules/model/transfer/IZuordnungsDefinition.h"
#include "vindelrules/model/transfer/Zuordnungsfunktionen.h"

namespace vindelrules_39_0 {

namespace {

// The keys that only getWertParams answers, with the name of their constant for the message.
struct ParameterSchluessel {
    const char* key;
    const char* konstante;
};

constexpr ParameterSchluessel kNurMitParametern[] = {
    {KEY_MetaContainer, "KEY_MetaContainer"},   {KEY_MetaRegel, "KEY_MetaRegel"},   {KEY_MetaFeld, "KEY_MetaFeld"},
    {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"}, {KEY_SortedData, "KEY_SortedData"},
};

// The one text parameter of a lookup by path or name.
const std::string& einText(const std::vector<boost::any>& parameter, const char* erwartet) {
    if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    const std::string* text = boost::any_cast<std::string>(&parameter.front());
    if (text == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") +
                                 erwartet + ").");
    }
    return *text;
}

}  // namespace

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    for (const auto& [schluessel, konstante] : kNurMitParametern) {
        if (key == schluessel) {
            throw std::runtime_error(std::string("Fuer den Schluessel '") + konstante +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
    if (key == KEY_ZuordnungReferenzierteQuellfelder) pruefeQuellDatenart(key);
    return store_.getWert(key);
}

void MetaDatenartVZApp::pruefeQuellDatenart(const std::string& key) const {
    // Only a data type that its tables mark as a source, and that was given its value-transfer definition,
    // serves transfers.
    if (daten_.quellDatenart && zuordnungsDefinition_ != nullptr) return;
    throw std::runtime_error("Der Schluessel '" + key +
                             "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen "
                             "werden.");
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const {
    if (key == KEY_MetaFeld) return static_cast<const IMetaFeld*>(feld(einText(parameter, "Feldpfad")));
    if (key == KEY_MetaRegel) return static_cast<const IMetaRegel*>(regel(einText(parameter, "Regelpfad")));
    if (key == KEY_MetaContainer) {
        return static_cast<const IMetaContainer*>(container(einText(parameter, "Pfadname")));
    }
    if (key == KEY_MetaFeldUnique) {
        return static_cast<const IMetaFeld*>(feldEindeutig(einText(parameter, "UniqueName")));
    }
    if (key == KEY_PflichtFelder) return pflichtFelderAntwort(parameter);
    if (key == KEY_SortedData) return sortedData(*sicht_, parameter);
    if (key == KEY_ZuordnungEinfuelldaten) {
        pruefeQuellDatenart(key);
        return zuordnungEinfuelldaten(*this, *zuordnungsDefinition_, parameter);
    }
    if (key == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuellDatenart(key);
        return zuordnungBenoetigteZielFelder(*this, *zuordnungsDefinition_, parameter);
    }
    if (key == KEY_EinfuelldatenAusVorjahr) return einfuelldatenAusVorjahr(*this, *sicht_, parameter);
    if (key == KEY_DatenuebernahmeInnerhalbVonVZ) return datenuebernahmeInnerhalbVonVZ(*this, *sicht_, parameter);
    return getWert(key);
}

void MetaDatenartVZApp::setZuordnungsDefinition(std::shared_ptr<const IZuordnungsDefinition> definition) {
    zuordnungsDefinition_ = std::move(definition);
    const IMetaDatenartVZApp* ziel =
        zuordnungsDefinition_ != nullptr ? &zuordnungsDefinition_->getZielDatenart() : nullptr;
    store_.setWert(KEY_ZielDatenart, ziel);
}

void MetaDatenartVZApp::setWertZuordnung(const std::string& feldPfad, const std::string& parameter,
                                         std::map<std::string, std::string> zuordnung) {
    wertZuordnungen_[feldPfad + ";" + parameter] = std::move(zuordnung);
}

const std::map<std::string, std::string>& MetaDatenartVZApp::getWertZuordnung(const std::string& feldPfad,
                                                                              const std::string& parameter) const {
    static const std::map<std::string, std::string> keine;
    const auto it = wertZuordnungen_.find(feldPfad + ";" + parameter);
    return it == wertZuordnungen_.end() ? keine : it->second;
}

}  // namespace vindelrules_39_0
