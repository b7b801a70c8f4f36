#pragma once

#include <map>
#include <string>

#include "vindelrules/core/IErgebnis.h"

namespace vindelrules_39_0 {

class IDaten;
class IIdentifier;
class ILogger;

/// An application condition that a rule asks by name. The caller owns every condition; the runtime only
/// hands the conditions on to the rules of one run.
class IApplikationsBed {
public:
    /// Whether the condition holds for the field `feld` of `daten`. `geaenderteFelder` are the changed fields
    /// of a partial check (empty for a full check), `formalUngueltig` the fields found formally invalid.
    /// Every argument is borrowed for the call. A throw reaches the rule as a failure of its evaluation.
    virtual bool istErfuellt(const IDaten* daten, const IIdentifier& feld, const IdentifierSet& geaenderteFelder,
                             const IdentifierSet& formalUngueltig, const ILogger* logger) const = 0;

    virtual ~IApplikationsBed() = default;
};

/// The named conditions of one run, borrowed from the caller.
using ApplikationsBedingungen = std::map<std::string, const IApplikationsBed*>;

}  // namespace vindelrules_39_0
