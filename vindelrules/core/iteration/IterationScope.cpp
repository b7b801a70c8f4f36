/*
 * Runs a nested loop: the outer iterator supplies group instances, and for each one the variables
 * are pinned to it and walked one after another through their cursors. next() moves to the
 * following cursor when one runs dry, and to the following group when all have. Iterators and
 * cursors hold pointers into the range and the variables, so copying rebinds them, and changing
 * bounds is followed by a restart.
 */
#include "vindelrules/core/iteration/IterationScope.h"

#include <algorithm>

#include "vindelrules/core/iteration/IIterationContext.h"
#include "vindelrules/core/iteration/IndexMask.h"

namespace vindelrules_39_0 {

IterationScope::IterationScope(const RtIdentifierTemplate& groupTemplate,
                               const std::vector<RtIdentifierTemplate>& templates, const IterationState& state)
    : outer_(std::make_unique<IndexRange>(IndexRange::fromTemplate(groupTemplate, state))), outerIterator_(*outer_) {
    variables_.reserve(templates.size());
    for (const RtIdentifierTemplate& identifierTemplate : templates) variables_.emplace_back(identifierTemplate, state);
    startGroups();
}

IterationScope::IterationScope(const IterationScope& other)
    : outer_(std::make_unique<IndexRange>(*other.outer_)),
      outerIterator_(other.outerIterator_, *outer_),
      variables_(other.variables_),
      position_(other.position_),
      active_(other.active_) {
    // Each cursor keeps its position but is bound to this scope's own variable; a plain copy of
    // the vector would still point into `other`.
    cursors_.reserve(other.cursors_.size());
    for (std::size_t i = 0; i < other.cursors_.size(); ++i) cursors_.emplace_back(other.cursors_[i], variables_[i]);
}

IterationScope& IterationScope::operator=(const IterationScope& other) {
    // The temporary copy is moved in, which hands over the heap storage of range and variables, so
    // the rebound pointers stay valid.
    if (this != &other) *this = IterationScope(other);
    return *this;
}

void IterationScope::startGroups() {
    outerIterator_ = IndexRangeIterator(*outer_);
    cursors_.clear();
    position_ = 0;
    active_ = outerIterator_.hasNext();
    if (active_) resetCursors(outerIterator_.next());
}

void IterationScope::resetCursors(const IterationState& group) {
    cursors_.clear();
    cursors_.reserve(variables_.size());
    for (IterationVariable& variable : variables_) {
        const std::size_t pinned = std::min(group.indices().size(), variable.levelCount());
        // Pinning comes before the cursor is made, because its iterator copies the lower bounds at
        // construction. A group of 2 levels pins levels 0 and 1 of a 3-level variable and leaves
        // level 2 to be walked.
        for (std::size_t level = 0; level < pinned; ++level) variable.pin(level, group.index(level));
        cursors_.emplace_back(variable);
    }
    position_ = 0;
}

RtInternalIdentifier IterationScope::next() {
    while (active_) {
        // Also true at once for a scope without variables, which then runs through its groups and
        // ends.
        if (position_ == cursors_.size()) {
            if (!outerIterator_.hasNext()) break;
            resetCursors(outerIterator_.next());
            continue;
        }
        if (cursors_[position_].hasNext()) return cursors_[position_].next();
        ++position_;
    }
    // Later calls return the end marker again until applyIndexMask() restarts the walk.
    active_ = false;
    return RtInternalIdentifier();
}

void IterationScope::skipToNextGroup() noexcept {
    position_ = cursors_.size();
}

void IterationScope::applyIndexMask(const IIterationContext& context, const IndexMask& mask) {
    for (std::size_t level = 0; level < outer_->levelCount(); ++level) {
        if (mask.isSet(level)) outer_->narrow(level, context.largestIndex(level));
    }
    // Follows the narrowing, so a range that has shrunk to 100 tuples or fewer does not get the
    // store.
    outer_->attachExistenceChecker(&context.prefixStore());
    for (IterationVariable& variable : variables_) {
        // The variables start at the first level below the group, since the outer ones are
        // overwritten by each pin.
        variable.applyIndexMask(context, mask, outer_->levelCount());
        variable.attachExistenceChecker(context);
    }
    startGroups();
}

}  // namespace vindelrules_39_0
