#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vindelrules/model/transfer/IMetaZuordnung.h"
#include "vindelrules/model/transfer/MetaZuordnung.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// What one run of a transfer rule collects before it answers.

/// The assignments of one rule run by group number; owned until the answer is taken.
using ZuordnungsSammlung = std::map<std::int32_t, std::vector<std::unique_ptr<MetaZuordnung>>>;

/// The field of a unique name. Throws std::runtime_error "Feld <name> unbekannt." when there is none.
const IMetaFeld& feldVon(const IMetaDatenartVZApp& meta, const std::string& name);

/// Merges, per target field, the assignments that have a first source named `quellName` and a single target
/// into one: all their sources (each once), the first one's target, the sum of their values in the target
/// field's notation, filed under the smallest of their groups, where it takes the first one's place; the
/// others go. Throws std::runtime_error when the sum fails the target field's check.
void fasseSummenZusammen(ZuordnungsSammlung& sammlung, const std::string& quellName,
                         const IMetaDatenartVZApp& zielDatenart);

/// The collected assignments in group order, leaving out every group whose assignments propose only empty
/// values (or "null"); the collection is emptied.
ZuordnungsGruppe alsAntwort(ZuordnungsSammlung& sammlung);

}  // namespace vindelrules_39_0
