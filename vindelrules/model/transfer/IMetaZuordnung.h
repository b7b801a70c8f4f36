#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

/// The source fields of an assignment ("Quelleinheit"), lent by the assignment.
using Quelleinheit = std::vector<const IIdentifier*>;
/// The proposals of an assignment ("Zieleinheit"): target fields and the value proposed for them, the
/// identifiers lent by the assignment.
using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

/// One assignment of a value transfer: the source fields it was taken from and, for one or more target
/// fields, a proposed value. It answers "Quelleinheit", "Zieleinheit", "BenutzerEntscheidet" (bool: the
/// user decides whether the proposal is taken) and "GruppenIDFuerNaechsteFreie" (std::int32_t: the group
/// under which it is filed). The identifiers belong to the assignment and live as long as it does.
class IMetaZuordnung : public IMetaEntity {};

/// One group of assignments; the caller of the keyed functions shares them.
using ZuordnungsGruppe = std::vector<std::shared_ptr<const IMetaZuordnung>>;
/// The answer of the keyed functions that make assignments.
using ZuordnungsGruppen = std::vector<ZuordnungsGruppe>;

}  // namespace vindelrules_39_0
