/*
 * Works on the assignments that a rule run has collected by group number: sums are merged first,
 * then the rest is handed out as the answer. Merging sorts the matching assignments by target
 * field name and replaces several hits by one. It keeps raw pointers into the collection while it
 * works, so the order of reading, erasing and replacing matters. Taking the answer moves the
 * assignments out and leaves the collection empty.
 */
#include "vindelrules/model/transfer/ZuordnungsSammlung.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/utility/FeldWerte.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {

namespace {

using Treffer = std::vector<std::pair<std::int32_t, const MetaZuordnung*>>;

/// The sources of all hits, each once, in order.
IdentifierListe alleQuellen(const Treffer& treffer) {
    IdentifierListe quellen;
    for (const auto& [gruppe, zuordnung] : treffer) {
        for (const auto& quelle : zuordnung->getQuellen()) {
            const RtExternalIdentifier neu(*quelle);
            // Compares as external identifiers, so two sources count as the same when their
            // external forms are equal.
            const bool bekannt = std::any_of(quellen.begin(), quellen.end(),
                                             [&neu](const auto& schon) { return RtExternalIdentifier(*schon) == neu; });
            if (!bekannt) quellen.push_back(quelle->clone());
        }
    }
    return quellen;
}

void entferne(ZuordnungsSammlung& sammlung, std::int32_t gruppe, const MetaZuordnung* zuordnung) {
    auto& liste = sammlung[gruppe];
    // The assignment must be in the list of this group, because erase needs an existing element.
    // Erasing also destroys it, so the pointer is dead afterwards.
    liste.erase(std::find_if(liste.begin(), liste.end(), [zuordnung](const auto& z) { return z.get() == zuordnung; }));
}

}  // namespace

const IMetaFeld& feldVon(const IMetaDatenartVZApp& meta, const std::string& name) {
    const IMetaFeld* feld = metaFeld(meta, name);
    if (feld == nullptr) throw std::runtime_error("Feld " + name + " unbekannt.");
    return *feld;
}

void fasseSummenZusammen(ZuordnungsSammlung& sammlung, const std::string& quellName,
                         const IMetaDatenartVZApp& zielDatenart) {
    std::map<std::string, Treffer> nachZiel;
    for (const auto& [gruppe, zuordnungen] : sammlung) {
        for (const auto& z : zuordnungen) {
            if (z->getQuellen().empty() || z->getQuellen().front()->getName() != quellName) continue;
            if (z->getZiele().size() != 1 || z->getZiele().front().first.empty()) continue;
            // The map is walked by ascending group, so the first hit of each target carries the
            // smallest group number. An assignment enters one hit list at most, which keeps the
            // pointers of other targets valid while this one is merged.
            nachZiel[z->getZiele().front().first.front()->getName()].emplace_back(gruppe, z.get());
        }
    }
    for (const auto& [zielName, treffer] : nachZiel) {
        // A single hit stays as it is, neither summed nor checked here.
        if (treffer.size() < 2) continue;
        std::vector<std::string> werte;
        for (const auto& [gruppe, zuordnung] : treffer) werte.push_back(zuordnung->getZiele().front().second);
        const IMetaFeld& zielFeld = feldVon(zielDatenart, zielName);
        std::string summe = summiereWerte(zielFeld, werte);
        // Only the exception matters, the result is dropped. The check runs before this target's
        // assignments are touched.
        zielFeld.getWertParams(KEY_Validierung, {boost::any(summe)});

        const auto& [kleinste, erste] = treffer.front();
        Ziele ziele;
        ziele.emplace_back(kopiere(erste->getZiele().front().first), std::move(summe));
        // Sources and target are copied while all hits still exist. With hits in groups 1, 2 and 3
        // the merged assignment goes to group 1, and groups 2 and 3 lose theirs.
        auto zusammen = std::make_unique<MetaZuordnung>(alleQuellen(treffer), std::move(ziele), false, kleinste);
        for (auto it = treffer.begin() + 1; it != treffer.end(); ++it) entferne(sammlung, it->first, it->second);
        // Searched only after the erasing, since further hits in the same group may have shifted
        // the positions.
        auto& liste = sammlung[kleinste];
        *std::find_if(liste.begin(), liste.end(), [erste = erste](const auto& z) { return z.get() == erste; }) =
            std::move(zusammen);
    }
}

ZuordnungsGruppe alsAntwort(ZuordnungsSammlung& sammlung) {
    ZuordnungsGruppe antwort;
    for (auto& [gruppe, zuordnungen] : sammlung) {
        // One filled value keeps the whole group, its empty assignments included. A group without
        // assignments or targets counts as empty too.
        const bool nurLeer = std::all_of(zuordnungen.begin(), zuordnungen.end(), [](const auto& z) {
            return std::all_of(z->getZiele().begin(), z->getZiele().end(),
                               [](const auto& ziel) { return isNullOrEmpty(ziel.second); });
        });
        if (nurLeer) continue;
        for (auto& z : zuordnungen) antwort.push_back(std::shared_ptr<const IMetaZuordnung>(std::move(z)));
    }
    sammlung.clear();
    return antwort;
}

}  // namespace vindelrules_39_0
