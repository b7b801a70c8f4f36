/*
 * Works out what a partial validation must look at. The changed identifiers are first expanded to
 * fields by relevanteFelder, with groups opened recursively; feldMap then condenses them to one
 * entry per field name, and betroffeneGruppen climbs from the fields to those group instances
 * whose members have all changed. Two of the steps also write to the check context: unknown
 * identifiers, relevant fields and names asked for with all numbers are recorded there along the
 * way.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "vindelrules/core/check/IndexVectors.h"
#include "vindelrules/core/meta/MetaAccessors.h"
#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/validation/ValidationCommand.h"
#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

namespace {

/// The changed identifiers in the order of their values, so that nothing depends on addresses.
std::vector<RtExternalIdentifier> nachWert(const IdentifierSet& felder) {
    std::vector<RtExternalIdentifier> sortiert;
    for (const IIdentifier* feld : felder) {
        // Null entries are skipped, and the copies make the result independent of the pointers in
        // the set.
        if (feld != nullptr) sortiert.emplace_back(*feld);
    }
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert;
}

/// The changed fields of one group instance, by group instance, by group path.
using Arbeit = std::map<std::string, std::map<RtInternalIdentifier, std::set<RtInternalIdentifier>>>;

}  // namespace

std::set<RtInternalIdentifier> ValidationCommand::relevanteFelder(const IdentifierSet& geaenderteFelder) {
    std::set<RtInternalIdentifier> relevant;
    for (const RtExternalIdentifier& feld : nachWert(geaenderteFelder)) {
        const bool istFeld = meta_->istFeld(feld.getName());
        if (!istFeld && !meta_->istContainer(feld.getName())) {
            // An unknown name is noted and skipped; the remaining identifiers are still processed.
            kontext_.addUnknown(feld);
            continue;
        }
        const RtInternalIdentifier identifier = kontext_.toInternal(feld);
        // Each index names an instance at one part of the path; a further one names nothing.
        const std::size_t teile = countChar(meta_->getPfadName(identifier.getName()), '/');
        // The path's "/" characters give its number of parts: /A/B has two, so {1,2} passes and
        // {1,2,1} throws. Fewer indices than parts are accepted.
        if (identifier.getIndices().size() > teile) {
            werfeVindelRulesException(*meta_, "Anzahl der Indizes fuer das geaenderte Feld " + feld.getName() +
                                                  " ist " + std::to_string(identifier.getIndices().size()) +
                                                  ", sein Pfad hat nur " + std::to_string(teile) +
                                                  (teile == 1 ? " Teil." : " Teile."));
        }
        std::set<std::string> hinzugefuegt;
        if (istFeld) {
            relevant.insert(identifier);
            hinzugefuegt.insert(identifier.getName());
        } else {
            erweitereContainer(identifier.getName(), identifier.getIndices(), identifier.getNumber(), relevant,
                               &hinzugefuegt);
        }
        // The names come from hinzugefuegt, so for a group every field found beneath it is marked,
        // not the group itself.
        if (identifier.getNumber() == INDEX_ANY) {
            for (const std::string& name : hinzugefuegt) kontext_.markAskedForAllNumbers(name);
        }
    }
    return relevant;
}

// Adds the fields of the container and, recursively, those of its sub-containers. Without unique
// field names each level appends one INDEX_ANY: starting from {1}, direct fields get {1,INDEX_ANY}
// and those one container deeper {1,INDEX_ANY,INDEX_ANY}. The number is passed down unchanged, and
// hinzugefuegt must not be null.
void ValidationCommand::erweitereContainer(const std::string& pfad, const Indices& indices, std::int32_t number,
                                           std::set<RtInternalIdentifier>& relevant,
                                           std::set<std::string>* hinzugefuegt) const {
    Indices inhalt = meta_->istFeldnamenEindeutig() ? copySubVector(indices, 0, 2) : indices;
    if (!meta_->istFeldnamenEindeutig()) inhalt.push_back(INDEX_ANY);
    for (const std::string& feld : meta_->getFelderDesContainers(pfad)) {
        relevant.insert(RtInternalIdentifier(feld, inhalt, number));
        hinzugefuegt->insert(feld);
    }
    for (const std::string& unterContainer : meta_->getUnterContainer(pfad)) {
        erweitereContainer(unterContainer, inhalt, number, relevant, hinzugefuegt);
    }
}

// Merges identifiers of the same name into one that covers them all: {1,2} and {1,3} become
// {1,INDEX_ANY}, and differing numbers become INDEX_ANY too. Each identifier goes into the context
// before merging, so the exact instances are not lost there.
FeldMap ValidationCommand::feldMap(const std::set<RtInternalIdentifier>& relevant) {
    const bool namenEindeutig = meta_->istFeldnamenEindeutig();
    FeldMap felder;
    for (const RtInternalIdentifier& identifier : relevant) {
        kontext_.addRelevant(identifier);
        kontext_.addRelevantGroups(identifier, namenEindeutig);
        const auto [eintrag, neu] = felder.try_emplace(identifier.getName(), identifier);
        if (neu) continue;
        RtInternalIdentifier& gemeinsam = eintrag->second;
        Indices indices = gemeinsam.getIndices();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // A position missing in the other identifier counts as a difference. The merged vector
            // keeps the length of the one seen first, and a position once set to INDEX_ANY stays
            // so.
            if (i >= identifier.getIndices().size() || indices[i] != identifier.getIndices()[i]) indices[i] = INDEX_ANY;
        }
        gemeinsam.setIndices(std::move(indices));
        if (gemeinsam.getNumber() != identifier.getNumber()) gemeinsam.setNumber(INDEX_ANY);
    }
    return felder;
}

// Runs a work list keyed by group path: each pass takes one path, finds its fully changed
// instances and may enter enclosing groups as new work, until nothing is left.
CheckContext::AffectedGroups ValidationCommand::betroffeneGruppen(
    const std::set<RtInternalIdentifier>& relevant) const {
    Arbeit arbeit;
    for (const RtInternalIdentifier& identifier : relevant) {
        // Without indices there is no group instance to assign the field to.
        if (identifier.getIndices().empty()) continue;
        if (auto gruppe = parentIdentifier(identifier, meta_->getPfadName(identifier.getName()))) {
            arbeit[gruppe->getName()][*gruppe].insert(identifier);
        }
    }
    CheckContext::AffectedGroups betroffen;
    while (!arbeit.empty()) {
        // The path is copied and the instances are moved out because erase destroys the entry.
        // Erasing now also lets step 3 enter fresh work without mixing it with what is being
        // handled.
        const std::string pfad = arbeit.begin()->first;
        const auto instanzen = std::move(arbeit.begin()->second);
        arbeit.erase(arbeit.begin());

        // 1. Covered instances: those whose changed fields name every member of the group, directly or
        //    completed from the changed fields of the other instances.
        const std::set<std::string> namen = meta_->getFeldnamen(pfad);
        std::set<RtInternalIdentifier> abgedeckt;
        std::vector<RtInternalIdentifier> offen;
        std::set<std::string> offeneNamen;
        // Points into the sets of instanzen, which stays unchanged until the end of this pass.
        std::map<std::string, std::vector<const RtInternalIdentifier*>> felderNachName;
        for (const auto& [instanz, felder] : instanzen) {
            std::set<std::string> eigene;
            for (const RtInternalIdentifier& feld : felder) eigene.insert(feld.getName());
            // std::includes needs both ranges sorted by the same order, which the string sets
            // provide. An instance that has every member name on its own needs no completion.
            if (std::includes(eigene.begin(), eigene.end(), namen.begin(), namen.end())) {
                abgedeckt.insert(instanz);
                continue;
            }
            offen.push_back(instanz);
            offeneNamen.insert(eigene.begin(), eigene.end());
            for (const RtInternalIdentifier& feld : felder) felderNachName[feld.getName()].push_back(&feld);
        }
        // If even the open instances together lack a member name, no completion can succeed and
        // the search is skipped.
        if (!offen.empty() && std::includes(offeneNamen.begin(), offeneNamen.end(), namen.begin(), namen.end())) {
            // Candidates pass through the member names one after another. Each is completed from
            // every changed field of that name, and one that fits none of them drops out, so what
            // remains has found a partner for every name. One candidate can turn into several; the
            // set removes equal ones.
            std::set<RtInternalIdentifier> stand(offen.begin(), offen.end());
            for (const std::string& name : namen) {
                std::set<RtInternalIdentifier> weiter;
                for (const RtInternalIdentifier& instanz : stand) {
                    for (const RtInternalIdentifier* feld : felderNachName[name]) {
                        if (auto vervollstaendigt = instanz.completeFrom(*feld))
                            weiter.insert(std::move(*vervollstaendigt));
                    }
                }
                stand = std::move(weiter);
            }
            abgedeckt.insert(stand.begin(), stand.end());
        }

        // 2. Collapse: the full set of instances of a repeating level stands as one instance with index 0.
        const Indices& maxIndices = meta_->getMaxIndicesContainer(pfad);
        const std::int32_t maxIndex = maxIndices.empty() ? 1 : maxIndices.back();
        std::set<RtInternalIdentifier> ergebnis;
        // A level that does not repeat, or a single covered instance, has nothing to collapse and
        // goes on unchanged.
        if (maxIndex != 1 && abgedeckt.size() > 1) {
            std::map<Indices, std::vector<RtInternalIdentifier>> nachEltern;
            for (const RtInternalIdentifier& instanz : abgedeckt) {
                const std::int32_t letzter = instanz.getIndices().back();
                if (letzter == INDEX_ANY) {
                    ergebnis.insert(instanz);
                } else if (letzter <= maxIndex) {
                    nachEltern[subVector(instanz.getIndices(), 0, instanz.getIndices().size() - 1)].push_back(instanz);
                }
            }
            // With maxIndex 3 and covered {1,1}, {1,2}, {1,3} and {2,1}, parent {1} has all three
            // and becomes {1,INDEX_ANY}; parent {2} has one, so {2,1} stays as it is.
            for (auto& [eltern, gruppe] : nachEltern) {
                if (static_cast<std::int32_t>(gruppe.size()) == maxIndex) {
                    Indices alle = eltern;
                    alle.push_back(INDEX_ANY);
                    ergebnis.insert(RtInternalIdentifier(pfad, std::move(alle), NUMBER_NONE));
                } else {
                    ergebnis.insert(gruppe.begin(), gruppe.end());
                }
            }
        } else {
            ergebnis = std::move(abgedeckt);
        }

        // 3. An instance that stands for the whole group makes the enclosing group instance changed in turn.
        for (const RtInternalIdentifier& instanz : ergebnis) {
            // With fewer than two indices there is no enclosing instance to pass the change to.
            if (instanz.getIndices().size() < 2) continue;
            const std::int32_t letzter = instanz.getIndices().back();
            // The whole group is meant either by INDEX_ANY or, where the level does not repeat, by
            // its only index 1. A single instance of a repeating group does not pass the change
            // upwards.
            if (letzter != INDEX_ANY && !(maxIndex == 1 && letzter == 1)) continue;
            // A group's name is already its path, so no lookup is needed. The instance is entered
            // under that name like a changed field and counts as one member of the enclosing
            // group.
            if (auto eltern = parentIdentifier(instanz, instanz.getName()))
                arbeit[eltern->getName()][*eltern].insert(instanz);
        }
        // Results are added, not assigned, because a path can return to the work list when another
        // of its subgroups is handled later.
        betroffen[pfad].insert(ergebnis.begin(), ergebnis.end());
    }
    return betroffen;
}

}  // namespace vindelrules_39_0
