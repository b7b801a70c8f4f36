#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vindelrules/core/identifiers/IterationState.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/iteration/IndexRange.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

namespace vindelrules_39_0 {

class IIterationContext;
class IndexMask;

/// A loop over the instances of a group with several variables inside each: for every group instance in
/// iteration order, all identifiers of the first variable pinned to that instance, then all of the second,
/// and so on; then the end marker. A group range without instances yields the end marker at once.
class IterationScope {
public:
    /// The variables are made with `state`; the group's instances pin their outer levels.
    IterationScope(const RtIdentifierTemplate& groupTemplate, const std::vector<RtIdentifierTemplate>& templates,
                   const IterationState& state);
    IterationScope(const IterationScope& other);
    IterationScope& operator=(const IterationScope& other);
    IterationScope(IterationScope&&) noexcept = default;
    IterationScope& operator=(IterationScope&&) noexcept = default;
    ~IterationScope() = default;

    /// The next identifier, or the end marker (the default RtInternalIdentifier: NUMBER_NONE, empty name).
    RtInternalIdentifier next();
    /// Leaves the rest of the current group instance: the next identifier comes from the next instance.
    void skipToNextGroup() noexcept;

    /// Narrows the group levels and every variable's levels that the mask selects to the data, prunes large
    /// ranges with the context's prefix store, and restarts the walk.
    void applyIndexMask(const IIterationContext& context, const IndexMask& mask);

    /// The number of group instances the group range spans.
    std::int64_t combinationCount() const noexcept { return outer_->combinationCount(); }
    const std::vector<IterationVariable>& variables() const noexcept { return variables_; }

private:
    void startGroups();
    void resetCursors(const IterationState& group);

    // The range and the variables stay where they are when the scope moves, since iterators and cursors
    // point into them.
    std::unique_ptr<IndexRange> outer_;
    IndexRangeIterator outerIterator_;
    std::vector<IterationVariable> variables_;
    std::vector<IterationCursor> cursors_;
    std::size_t position_ = 0;
    bool active_ = true;
};

}  // namespace vindelrules_39_0
