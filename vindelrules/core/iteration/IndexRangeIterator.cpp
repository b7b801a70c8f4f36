#include "vindelrules/core/iteration/IndexRangeIterator.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/iteration/IndexRange.h"
#include "vindelrules/core/templates/IInstanceFilter.h"

namespace vindelrules_39_0 {

namespace {

// A range whose every level is fixed to one position holds one tuple at most. Most ranges of a rule are of
// this kind, and the odometer walk would visit each level twice to find that out.
bool isSingleTuple(const IndexRange& range) {
    return range.semanticLevel() < 0 && range.from() == range.to();
}

}  // namespace

IndexRangeIterator::IndexRangeIterator(const IndexRange& range)
    : range_(&range), singleTuple_(isSingleTuple(range)), current_(range.from()) {
    if (singleTuple_) {
        const IInstanceFilter* filter = range.filter();
        hasNext_ = filter == nullptr || filter->accepts(IterationState(current_, text_));
        return;
    }
    hasNext_ = advance(0, true);
}

IndexRangeIterator::IndexRangeIterator(const IndexRangeIterator& other, const IndexRange& range)
    : IndexRangeIterator(other) {
    range_ = &range;
}

std::int32_t IndexRangeIterator::level() const noexcept {
    return range_->level();
}

IterationState IndexRangeIterator::next() {
    if (!hasNext_) throw std::runtime_error("NoSuchElement");
    IterationState state(current_, text_);
    hasNext_ = !singleTuple_ && advance(0, false);
    return state;
}

bool IndexRangeIterator::advance(std::size_t level, bool fresh) {
    const std::size_t levels = range_->levelCount();
    if (level == levels) {
        // Reached again without a fresh entry only by a range without levels, whose one tuple is taken.
        if (!fresh) return false;
        const IInstanceFilter* filter = range_->filter();
        return filter == nullptr || filter->accepts(IterationState(current_, text_));
    }
    if (!fresh && level + 1 < levels && advance(level + 1, false)) return true;
    if (static_cast<std::int32_t>(level) == range_->semanticLevel()) return semanticStep(level, fresh);
    return positionalStep(level, fresh);
}

bool IndexRangeIterator::positionalStep(std::size_t level, bool fresh) {
    const std::int32_t upper = range_->to()[level];
    // Counted in 64 bits, so that an upper bound of the largest int32 ends the loop.
    for (std::int64_t value = fresh ? range_->from()[level] : std::int64_t{current_[level]} + 1; value <= upper;
         ++value) {
        current_[level] = static_cast<std::int32_t>(value);
        if ((fresh || range_->prefixExists(current_, level)) && advance(level + 1, true)) return true;
    }
    return false;
}

bool IndexRangeIterator::semanticStep(std::size_t level, bool fresh) {
    if (fresh) {
        values_ = range_->semanticValues();
        text_.clear();
    }
    auto position = values_.begin();
    if (!text_.empty()) {
        position = std::find(values_.begin(), values_.end(), text_);
        if (position == values_.end()) throw std::runtime_error("Current value not in iteration interval?!?");
        ++position;
    }
    for (; position != values_.end(); ++position) {
        text_ = *position;
        if (advance(level + 1, true)) return true;
    }
    return false;
}

}  // namespace vindelrules_39_0
