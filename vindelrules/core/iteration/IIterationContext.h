#pragma once

#include <cstddef>
#include <cstdint>

#include "vindelrules/core/identifiers/IdentifierPaths.h"

namespace vindelrules_39_0 {

class IdentifierIndexStore;
class RtInternalIdentifier;

/// What the walk over repeated groups asks of the state of a run: the extent of the data, the prefixes that
/// occur, and the restriction of a partial validation. The run's check context answers it.
class IIterationContext {
public:
    virtual ~IIterationContext() = default;

    /// Level 0: the largest number stored; level k: the largest index at position k - 1, 1 when none was seen.
    virtual std::int32_t largestIndex(std::size_t level) const = 0;
    /// The largest last index (line) of any field.
    virtual std::int32_t largestLastIndex() const = 0;
    /// The prefixes of every stored identifier; lives as long as the context.
    virtual const IdentifierIndexStore& prefixStore() const = 0;
    /// The relevant identifiers of a partial validation by name, with their enclosing group instances;
    /// empty in a full validation.
    virtual const IdentifierRestriction& relevantByName() const = 0;
    /// Whether the rules may evaluate the identifier, its semantic index resolved: not formally invalid
    /// (nor, with `withGroups`, inside an invalid group) and inside the restriction of a partial validation.
    virtual bool isEvaluableResolved(const RtInternalIdentifier& identifier, bool withGroups) const = 0;
};

}  // namespace vindelrules_39_0
