/*
 * Collects from the meta model the fields that a context validation checks, and presents them as
 * the pointer set the validator takes. getKontextListe walks a container and its sub-containers
 * recursively, appending to one list shared by all levels; alsIdentifierSet then borrows the
 * identifiers of that list.
 */
#include "comp/tavoqor2/validation/KontextListe.h"

#include <optional>

#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

void getKontextListe(const std::string& pfad, const vr::IMetaDatenartVZApp& meta, KontextListe& liste) {
    const vr::IMetaContainer* container = vr::metaContainer(meta, pfad);
    if (container == nullptr) {
        hostLog(plugin2::iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer für Kontext " + pfad + " ist NULL.");
        return;
    }

    // A container without a field list is treated as having an empty one, which is not logged.
    const std::vector<const vr::IMetaFeld*> felder =
        vr::wertAlsOptional<std::vector<const vr::IMetaFeld*>>(*container, vr::KEY_FelderListe)
            .value_or(std::vector<const vr::IMetaFeld*>());
    for (const vr::IMetaFeld* feld : felder) {
        if (feld == nullptr) {
            hostLog(plugin2::iface::LOG_ERROR, "Unerwarteter Fehler: MetaFeld in Kontext " + pfad + " ist NULL.");
            continue;
        }
        // A field without the flag is left out. The path name is read only for fields that are
        // taken.
        if (vr::wertAlsOptional<bool>(*feld, vr::KEY_ErsteSeiteFeld).value_or(false))
            liste.push_back(std::make_unique<QORIdentifier>(vr::wertAls<std::string>(*feld, vr::KEY_PfadName),
                                                            QORIdentifier::Indices{vr::INDEX_ANY, vr::INDEX_ANY}));
    }

    const std::vector<const vr::IMetaContainer*> unter =
        vr::wertAlsOptional<std::vector<const vr::IMetaContainer*>>(*container, vr::KEY_ContainerListe)
            .value_or(std::vector<const vr::IMetaContainer*>());
    for (const vr::IMetaContainer* kind : unter) {
        if (kind == nullptr) {
            hostLog(plugin2::iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer in Kontext " + pfad + " ist NULL.");
            continue;
        }
        // The child is looked up again by its path name. Visited containers are not remembered, so
        // the containers must not form a cycle.
        getKontextListe(vr::wertAls<std::string>(*kind, vr::KEY_PfadName), meta, liste);
    }
}

vr::IdentifierSet alsIdentifierSet(const KontextListe& liste) {
    vr::IdentifierSet set;
    // The set holds plain pointers and owns nothing. Identifiers appended to the list afterwards
    // are not in it.
    for (const auto& id : liste) set.insert(id.get());
    return set;
}

}  // namespace tavo::qor2
