// The fields that are mandatory together with a set of given fields ("PflichtFelder").
#include <set>
#include <stdexcept>

#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"
#include "vindelrules/model/meta/MetaPfad.h"

namespace vindelrules_39_0 {

namespace {

// The field's identifier at the first index `erster`, zeros on every further level.
RtInternalIdentifier ersteZeile(const MetaFeld& feld, std::int32_t erster, std::int32_t nummer) {
    Indices indices(feld.getMaxIndices().size(), 0);
    if (!indices.empty()) indices.front() = erster;
    return RtInternalIdentifier(feld.getUniqueName(), std::move(indices), nummer);
}

std::int32_t ersterIndex(const RtInternalIdentifier& id) {
    return id.getIndices().empty() ? 0 : id.getIndices().front();
}

}  // namespace

std::optional<std::vector<RtExternalIdentifier>> MetaDatenartVZApp::pflichtFelderZu(
    const IdentifierSet& vorhanden) const {
    const IMetaDataValidierung& sicht = getValidierungsSicht();
    std::vector<RtInternalIdentifier> intern;
    std::set<std::int32_t> nummern;
    for (const IIdentifier* id : vorhanden) {
        if (!sicht.istFeld(id->getName())) {
            throw std::invalid_argument("Feld <" + id->getName() + "> in Regelmenge nicht definiert");
        }
        intern.emplace_back(sicht.getFeldname(id->getName()), id->getIndices(), id->getNumber());
        if (id->getNumber() != NUMBER_NONE) nummern.insert(id->getNumber());
    }
    if (intern.empty() || nummern.size() > 1) return std::nullopt;

    std::set<std::string> wurzeln;
    std::int32_t gemeinsamerIndex = ersterIndex(intern.front());
    std::int32_t nummer = intern.front().getNumber();
    for (const RtInternalIdentifier& id : intern) {
        const MetaFeld* feldDerId = feldNachUniqueName(id.getName());
        wurzeln.insert(feldDerId != nullptr ? metapfad::wurzelName(feldDerId->getPfad()) : std::string());
        if (ersterIndex(id) != gemeinsamerIndex) gemeinsamerIndex = 0;
        if (id.getNumber() != NUMBER_NONE) nummer = id.getNumber();
    }

    std::set<RtInternalIdentifier> pflicht;
    for (const MetaLokalePflichtInfo& regel : additivPflichtfeld_) regel.werteAus(intern, nummer, pflicht);
    if (wurzeln.size() == 1) {
        for (const MetaFeld* feld : getVordruckPflichtFelder(*wurzeln.begin())) {
            const Indices& zeilen = feld->getVordruckPflichtIndizes();
            if (gemeinsamerIndex != 0) {
                if (std::find(zeilen.begin(), zeilen.end(), 0) != zeilen.end() ||
                    std::find(zeilen.begin(), zeilen.end(), gemeinsamerIndex) != zeilen.end()) {
                    pflicht.insert(ersteZeile(*feld, gemeinsamerIndex, nummer));
                }
            } else {
                for (const std::int32_t zeile : zeilen) pflicht.insert(ersteZeile(*feld, zeile, nummer));
            }
        }
    } else {
        for (const MetaFeld* feld : pflichtFelder_) {
            for (const std::int32_t zeile : feld->getPflichtIndizes()) {
                pflicht.insert(ersteZeile(*feld, zeile, NUMBER_NONE));
            }
        }
    }

    std::vector<RtExternalIdentifier> ergebnis;
    ergebnis.reserve(pflicht.size());
    for (const RtInternalIdentifier& id : pflicht) {
        ergebnis.emplace_back(sicht.getPfadName(id.getName()), id.getIndices(), id.getNumber());
    }
    return ergebnis;
}

boost::any MetaDatenartVZApp::pflichtFelderAntwort(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) return {};
    // A set ordered by pointers is taken in the order of its identifiers' values, so that the answer never
    // depends on where they live. Any other type is a caller's mistake, which "no mandatory fields" would hide.
    const auto* vorhanden = boost::any_cast<IdentifierSet>(&parameter.front());
    IdentifierSet nachWert;
    if (vorhanden == nullptr) {
        const auto* zeiger = boost::any_cast<std::set<const IIdentifier*>>(&parameter.front());
        if (zeiger == nullptr) {
            throw std::runtime_error(
                "Falscher Datentyp fuer Parameter (erwartet: IdentifierSet oder std::set<const IIdentifier*>).");
        }
        nachWert.insert(zeiger->begin(), zeiger->end());
        vorhanden = &nachWert;
    }
    // Past its type, the request never fails: whatever goes wrong answers the empty value.
    try {
        if (auto ergebnis = pflichtFelderZu(*vorhanden)) return *std::move(ergebnis);
    } catch (const std::exception&) {
    }
    return {};
}

}  // namespace vindelrules_39_0
