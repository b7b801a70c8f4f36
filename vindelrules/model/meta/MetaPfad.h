#pragma once

#include <string>

namespace vindelrules_39_0::metapfad {

// Paths of the meta model: "/" followed by group names and the field name, separated by "/".

/// The part after the last "/"; the whole path when it has none.
std::string letzterTeil(const std::string& pfad);

/// The path up to its last "/"; empty when it has none or only the leading one.
std::string eltern(const std::string& pfad);

/// The name of the root group: from the second character up to the next "/".
std::string wurzelName(const std::string& pfad);

}  // namespace vindelrules_39_0::metapfad
