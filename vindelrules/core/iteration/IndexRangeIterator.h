#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/IterationState.h"

namespace vindelrules_39_0 {

class IndexRange;

/// Walks the tuples of a range like an odometer: level 0 outermost, the last level fastest, each level rising
/// from its lower to its upper bound, the semantic level through its values. The first value of a level
/// entered afresh is always taken; each step to a further value asks the range's prefix store, so a walk over
/// the data skips what does not exist. A range without levels yields one empty tuple.
/// Borrows the range, which must outlive it and not change while it walks. Not rewindable.
class IndexRangeIterator {
public:
    explicit IndexRangeIterator(const IndexRange& range);
    /// The same position, walking `range` instead: for the copy of a range.
    IndexRangeIterator(const IndexRangeIterator& other, const IndexRange& range);

    bool hasNext() const noexcept { return hasNext_; }
    /// The current tuple; then advances. Throws std::runtime_error "NoSuchElement" past the end, and
    /// "Current value not in iteration interval?!?" when the semantic value is not among the range's values.
    IterationState next();

    std::int32_t level() const noexcept;

private:
    bool advance(std::size_t level, bool fresh);
    bool positionalStep(std::size_t level, bool fresh);
    bool semanticStep(std::size_t level, bool fresh);

    const IndexRange* range_;
    bool singleTuple_;
    bool hasNext_ = false;
    std::vector<std::string> values_;
    Indices current_;
    std::string text_;
};

}  // namespace vindelrules_39_0
