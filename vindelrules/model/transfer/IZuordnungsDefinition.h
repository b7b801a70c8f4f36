#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/utility/IdentifierListen.h"
#include "vindelrules/model/transfer/TransferRule.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;
class IVRValidator;

/// What a definition reports for one rule and a pair of value maps: the group numbers of each group key
/// under which the rule runs, and the fill number that replaces the index -1 of its targets.
struct RegelGruppen {
    std::map<std::int32_t, Indices> gruppenNummern{};
    std::int32_t fuellNummer = 1;
};

/// The value-transfer definition of a source data type: its rules, its target data type and its validator.
/// A source data type's meta model holds it for as long as it lives; it is only read, by any number of
/// threads.
class IZuordnungsDefinition {
public:
    virtual ~IZuordnungsDefinition() = default;

    /// The rules in the order in which they run.
    virtual const std::vector<TransferRule>& getRegeln() const = 0;
    /// The meta model of the data type into which values are carried.
    virtual const IMetaDatenartVZApp& getZielDatenart() const = 0;
    /// The validator of the source data type, which checks a source payload before its target fields are
    /// named.
    virtual const IVRValidator& getValidator() const = 0;
    /// The group keys and numbers of a rule for the maps (in internal form). No key: the rule assigns nothing.
    virtual RegelGruppen getGruppen(std::int32_t regelNummer, const InterneWerte& quelle,
                                    const InterneWerte& ziel) const = 0;
};

}  // namespace vindelrules_39_0
