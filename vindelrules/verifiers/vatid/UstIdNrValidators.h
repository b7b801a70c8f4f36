#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "vindelrules/verifiers/vatid/IUstIdNrValidator.h"

namespace vindelrules_39_0 {

using UstIdNrValidatorMap = std::map<std::string, std::unique_ptr<IUstIdNrValidator>, std::less<>>;

/// The registry of the 28 country validators by two-letter code ("EL" for Greece). Built on first use,
/// thread-safely, and read-only afterwards; the validators live until the library is unloaded.
const UstIdNrValidatorMap& ustIdNrValidators();

/// The validator of a country code, or null when the registry has none (e.g. "XX").
const IUstIdNrValidator* findUstIdNrValidator(std::string_view laenderkuerzel);

}  // namespace vindelrules_39_0
