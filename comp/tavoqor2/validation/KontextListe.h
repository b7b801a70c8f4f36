#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORIdentifier.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"

namespace tavo::qor2 {

/// The fields that a context validation checks, owned by the list.
using KontextListe = std::vector<std::unique_ptr<QORIdentifier>>;

/// Appends the first-page fields ("ErsteSeiteFeld") of the container at `pfad` and of all its sub-containers,
/// depth first, each with the indices {0, 0} (every instance). A missing container or entry is logged at
/// level 4 and skipped.
void getKontextListe(const std::string& pfad, const vindelrules_39_0::IMetaDatenartVZApp& meta, KontextListe& liste);

/// The identifiers of a list as the set that the validator reads; valid while the list lives.
vindelrules_39_0::IdentifierSet alsIdentifierSet(const KontextListe& liste);

}  // namespace tavo::qor2
