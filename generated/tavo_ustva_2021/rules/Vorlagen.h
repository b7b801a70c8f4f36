#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/controller/Wertmengen.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

namespace tavo_ustva_2021 {

/// Fields and groups as a rule names them: a field by its unique name ("Kz35"), a group by its absolute
/// path ("/Anmeldungssteuern/Steuerfall/Berater"), in the order in which a built-in reads them.
using Namen = std::initializer_list<std::string_view>;

/// The single instance of a field or group in a return, where no group repeats: the number NUMBER_NONE,
/// then the index 1 for every part of the path, the root group included. Throws std::logic_error for a
/// name that is neither a field of the rule set nor an absolute path.
vindelrules_39_0::Indices einzigeInstanz(std::string_view name);

/// The template of that instance: relative for a field, absolute for a group.
vindelrules_39_0::RtIdentifierTemplate vorlage(std::string_view name);
vindelrules_39_0::Templates vorlagen(Namen namen);

/// The internal number of the field with that unique name; throws std::logic_error for an unknown one.
std::int32_t interneNummer(std::string_view feld);

}  // namespace tavo_ustva_2021
