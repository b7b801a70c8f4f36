#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/model/FehlerLookup.h"

namespace vindelrules_39_0 {

/// The verifier texts without their leading field reference, for messages that a verifier builds itself:
/// "Feld '$<fieldName>$': Sie haben ..." becomes "Sie haben ...". Message texts are the default ones.
/// Stateless; made on the stack where it is needed.
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    /// The default text of (key, code); when it begins with "Feld" and holds a ":", only what follows the
    /// first ":", without leading white space. Throws std::runtime_error as the default lookup does.
    std::string getFeldtypText(const std::string& key, std::int32_t code) const override;
};

}  // namespace vindelrules_39_0
