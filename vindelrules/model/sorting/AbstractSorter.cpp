#include "vindelrules/model/sorting/AbstractSorter.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/sorting/DataGroupNodeComparator.h"

namespace vindelrules_39_0 {

namespace {

/// The instance of the list with that path and index, appended when there is none.
DataGroupNode& instanzIn(std::vector<DataGroupNode>& liste, const std::string& pfad, std::int32_t index) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const DataGroupNode& instanz) {
        return instanz.pfad == pfad && instanz.index == index;
    });
    if (it != liste.end()) return *it;
    return liste.emplace_back(DataGroupNode{pfad, index, {}, NUMBER_NONE, {}, {}});
}

void schreibe(const DataGroupNode& instanz, const Indices& vorne, DatenImpl& daten) {
    Indices indices = vorne;
    indices.push_back(instanz.index);
    if (!instanz.text.empty()) {
        daten.setWert(RtExternalIdentifier(instanz.pfad, indices, instanz.textNummer), instanz.text);
    }
    for (const auto& [schluessel, feld] : instanz.felder) {
        Indices feldIndices = indices;
        feldIndices.push_back(feld.index);
        daten.setWert(RtExternalIdentifier(feld.pfad, std::move(feldIndices), feld.nummer), feld.wert);
    }
    for (const auto& [pfad, liste] : instanz.kinder) {
        for (const DataGroupNode& kind : liste) schreibe(kind, indices, daten);
    }
}

}  // namespace

std::unique_ptr<IDaten> AbstractSorter::sortiere(const IDaten& daten, IErgebnis& ergebnis,
                                                 const ILogger* logger) const {
    const SortInfo& sortInfo = getSortInfo();
    if (!istSortierbar(sortInfo, daten, ergebnis, logger)) return nullptr;
    DataGroupLists baum;
    for (auto it = daten.iterator(); it->hasNext(); it->next()) fuegeEin(baum, it->getIdentifier(), it->getWert());
    bearbeiteBaum(baum);
    sortiereBaum(baum, sortInfo);
    auto sortiert = std::make_unique<DatenImpl>();
    for (const auto& [pfad, liste] : baum) {
        for (const DataGroupNode& instanz : liste) schreibe(instanz, {}, *sortiert);
    }
    return sortiert;
}

void AbstractSorter::fuegeEin(DataGroupLists& baum, const IIdentifier& identifier, std::string wert) const {
    const std::string& pfad = identifier.getName();
    const Indices& indices = identifier.getIndices();
    std::vector<std::string> teile;
    splitString(std::string_view(pfad).substr(pfad.empty() ? 0 : 1), '/', teile);
    if (pfad.empty() || teile.size() != indices.size()) {
        throw std::runtime_error("Entity '" + pfad + "' has " + std::to_string(indices.size()) + " indices for " +
                                 std::to_string(teile.size()) + " path parts.");
    }
    DataGroupLists* aktuell = &baum;
    DataGroupNode* gruppe = nullptr;
    std::string praefix;
    for (std::size_t k = 0; k + 1 < indices.size(); ++k) {
        praefix += "/" + teile[k];
        gruppe = &instanzIn((*aktuell)[praefix], praefix, indices[k]);
        aktuell = &gruppe->kinder;
    }
    if (sicht_.istFeld(pfad)) {
        if (gruppe == nullptr) throw std::runtime_error("Field '" + pfad + "' lies in no group.");
        gruppe->felder.emplace(DataFieldKey{pfad, indices.back(), identifier.getNumber()},
                               DataFieldNode{pfad, indices.back(), identifier.getNumber(), std::move(wert)});
    } else if (sicht_.istContainer(pfad)) {
        // The instance may exist already, made by the fields inside it.
        DataGroupNode& instanz = instanzIn((*aktuell)[pfad], pfad, indices.back());
        if (!wert.empty()) {
            instanz.text = std::move(wert);
            instanz.textNummer = identifier.getNumber();
        }
    } else {
        throw std::runtime_error("Entity '" + pfad + "' was not found in the generated code.");
    }
}

void AbstractSorter::sortiereBaum(DataGroupLists& listen, const SortInfo& sortInfo) const {
    for (auto& [pfad, liste] : listen) {
        const auto schluessel = sortInfo.find(pfad);
        if (schluessel != sortInfo.end() && !schluessel->second.empty()) {
            std::stable_sort(liste.begin(), liste.end(), DataGroupNodeComparator(pfad, schluessel->second, sicht_));
            nummeriere(liste);
        }
        for (DataGroupNode& instanz : liste) sortiereBaum(instanz.kinder, sortInfo);
    }
}

}  // namespace vindelrules_39_0
