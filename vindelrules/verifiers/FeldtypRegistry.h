#pragma once

#include <span>
#include <string>
#include <string_view>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

/// One of the 17 predefined field types: its name, the error key of its verifier's codes, whether it belongs
/// to the convertible set (whose values the pre-filled-return mode takes unverified), and its verifier.
struct FeldtypEintrag {
    std::string_view name;
    std::string_view fehlerKey;
    bool konvertierbar;
    const IFeldtypVordefiniert& (*verifier)();
};

/// The 17 predefined field types, ordered by name.
std::span<const FeldtypEintrag> vordefinierteFeldtypen();

/// The process-wide verifier of a type name, compared exactly; created on its first request and valid until
/// the library is unloaded. Throws std::runtime_error "Ungueltiger Vordefinierter Typ" for any other name.
const IFeldtypVordefiniert& verifierForType(std::string_view typName);

}  // namespace vindelrules_39_0
