#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

class IMetaDataValidierung;

/// The values of the index fields of a run: for each group instance, the value of the field that names it,
/// so that a semantic index (the instance whose index field holds a value) can be resolved. Paths are meta
/// paths ("/Form/Group"); an index prefix is an identifier's indices without its last two (the instance and
/// the line). Borrows the meta data.
class ContainerStateIndex {
public:
    /// Index value (normalised) to the group instance that carries it.
    using Instances = std::map<std::string, std::int32_t>;

    explicit ContainerStateIndex(const IMetaDataValidierung& meta);

    /// Called for every value stored in the run. Records the value of an index field under its group, and
    /// notes the identifier's instance of every group above it that has index fields.
    /// Throws what the meta data throws for an unknown field.
    void noteValue(const RtInternalIdentifier& identifier, const std::string& wert);

    /// The instance of the group at that prefix whose index field holds the value; INDEX_UNRESOLVED when
    /// there is none. The value is normalised as the group's index field stores it when the group has one.
    std::int32_t instanceLookup(const std::string& groupPath, const Indices& prefix, const std::string& wert) const;

    /// The index values recorded for the group at that prefix; null when there are none.
    const Instances* recordedInstances(const std::string& groupPath, const Indices& prefix) const;

    /// Records an index field that failed the formal check.
    void noteInvalidIndexField(const RtInternalIdentifier& identifier);
    /// Whether exactly one invalid index field of this name was recorded at the identifier's prefix.
    bool isSingleInvalidIndexField(const RtInternalIdentifier& identifier) const;

    /// The index fields that must receive their substitute value: of a group seen with exactly one instance
    /// at a prefix, which carries no index value there, whose format has a substitute value ("SValue") and
    /// which is not explicitly mandatory. Each comes as (name, prefix + instance + line 1, NUMBER_NONE).
    /// Forgets the instances seen.
    std::set<RtInternalIdentifier> pendingIndexFields();

    /// The text under which an index field's value is recorded: a number format's value without leading
    /// zeros and, after the decimal separator, without trailing zeros and separator; "-0" and "000" give "0".
    /// Other values are kept.
    static std::string normalise(const std::string& wert, bool zahlFormat, char dezimaltrenner);

private:
    /// The index fields of the containers at and above a field's group, by container path; cached.
    const std::vector<std::string>& indexFieldsOf(const std::string& containerPath);
    std::string normaliseFor(const std::string& feldname, const std::string& wert) const;

    const IMetaDataValidierung* meta_;
    std::map<std::string, std::map<Indices, Instances>> values_;
    std::map<std::string, std::map<Indices, std::set<std::int32_t>>> seen_;
    std::map<std::string, std::vector<std::string>> indexFieldCache_;
    std::map<std::string, std::set<std::pair<Indices, RtInternalIdentifier>>> invalid_;
};

}  // namespace vindelrules_39_0
