#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/SemanticIndexSpec.h"

namespace vindelrules_39_0 {

class IMetaDataValidierung;

/// The runtime's identifier of a field value or group instance, the key of everything a run stores.
/// Beside name, number and indices it carries a semantic index spec and a text (the qualifier of a
/// template, see RtIdentifierTemplate). Equality, order and hash look at name, number, indices and spec
/// only: two identifiers that differ in their text name the same value.
/// A cheap value: without a semantic index it holds no heap object beyond its name and indices.
class RtInternalIdentifier {
public:
    /// Number NUMBER_NONE, empty name, no indices: the end marker of a walk over identifiers.
    RtInternalIdentifier() = default;
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t number);
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t number, std::string text,
                         SemanticIndexSpec spec);

    /// From a tuple whose first element is the number and the rest the indices.
    /// Throws std::out_of_range for an empty tuple.
    static RtInternalIdentifier fromTuple(std::string name, const Indices& tuple, std::string text,
                                          SemanticIndexSpec spec);

    const std::string& getName() const noexcept { return name_; }
    const Indices& getIndices() const noexcept { return indices_; }
    std::int32_t getNumber() const noexcept { return number_; }
    const std::string& getText() const noexcept { return text_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const noexcept { return spec_; }

    void setNumber(std::int32_t number) noexcept { number_ = number; }
    void setIndices(Indices indices) { indices_ = std::move(indices); }

    std::unique_ptr<RtInternalIdentifier> clone() const;

    /// A copy with `value` at index `level` and an empty spec. Throws std::out_of_range for a missing level.
    RtInternalIdentifier withIndex(std::size_t level, std::int32_t value) const;

    bool equals(const RtInternalIdentifier& other) const;
    /// Cheap fields first: name length, index count, number, indices, name bytes, spec.
    bool less(const RtInternalIdentifier& other) const;
    std::size_t hash() const;

    /// Whether this pattern, in which INDEX_ANY is a wildcard for the number and each index, names `other`.
    bool covers(const RtInternalIdentifier& other) const;
    /// As `covers`, and an index 1 of this pattern also accepts INDEX_ANY in `other` on a level where the
    /// field cannot repeat (its maximum index there is 1). Throws what the meta data throws for an unknown
    /// name, and std::out_of_range when the field has fewer levels than the identifiers.
    bool matches(const RtInternalIdentifier& other, const IMetaDataValidierung& meta) const;
    /// This pattern with its wildcards filled from `other`; nothing when `other` has fewer indices or
    /// contradicts a position that is not a wildcard here. Keeps this name, text and spec.
    std::optional<RtInternalIdentifier> completeFrom(const RtInternalIdentifier& other) const;

    friend bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) { return a.equals(b); }
    friend bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b) { return a.less(b); }

private:
    std::int32_t number_ = NUMBER_NONE;
    Indices indices_;
    std::string name_;
    SemanticIndexSpec spec_;
    std::string text_;
};

}  // namespace vindelrules_39_0

template <>
struct std::hash<vindelrules_39_0::RtInternalIdentifier> {
    std::size_t operator()(const vindelrules_39_0::RtInternalIdentifier& id) const { return id.hash(); }
};
