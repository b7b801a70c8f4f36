/*
 * Holds the bounds of a walk over index tuples together with what decides which tuples are
 * visited: semantic values, filter and prefix store. The factories turn a template or an
 * identifier into bounds, replacing INDEX_CURRENT from the state; the mutators then narrow or pin
 * single levels. An IndexRangeIterator reads the bounds, fetches semanticValues() on entering the
 * semantic level and asks prefixExists() when it advances a position. Bounds must therefore be
 * settled before an iterator is made, and attachExistenceChecker() belongs after narrowing,
 * because it goes by the size at the time of the call.
 */
#include "vindelrules/core/iteration/IndexRange.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/iteration/ISemanticValueSource.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"
#include "vindelrules/core/stores/IdentifierIndexStore.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::int64_t kLargeRange = 100;

// Only lower bounds are searched, and the first match wins; a second semantic level would be
// walked as positions.
std::int32_t firstSemanticLevel(const Indices& from) {
    const auto found = std::find(from.begin(), from.end(), INDEX_SEMANTIC_LEVEL);
    return found == from.end() ? -1 : static_cast<std::int32_t>(found - from.begin());
}

// Widened to 64 bits before subtracting, since the distance between two extreme int32 bounds
// overflows 32. Bounds 3 and 5 give 3; bounds 5 and 4 give 0, an empty level.
std::int64_t spanOf(std::int32_t from, std::int32_t to) {
    return static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from) + 1;
}

}  // namespace

IndexRange::IndexRange(Indices from, Indices to) : from_(std::move(from)), to_(std::move(to)) {
    if (from_.size() != to_.size()) throw std::invalid_argument("IndexRange: the bounds differ in length");
    semanticLevel_ = firstSemanticLevel(from_);
}

IndexRange::IndexRange(Indices from, Indices to, const IdentifierIndexStore* checker, std::int32_t level)
    : IndexRange(std::move(from), std::move(to)) {
    checker_ = checker;
    level_ = level;
}

IndexRange::IndexRange(Indices from, Indices to, const IInstanceFilter* filter)
    : IndexRange(std::move(from), std::move(to)) {
    filter_ = filter;
}

IndexRange::IndexRange(Indices from, Indices to, std::vector<std::string> values, const ISemanticValueSource* source)
    : IndexRange(std::move(from), std::move(to), nullptr, std::move(values), source) {}

IndexRange::IndexRange(Indices from, Indices to, const IdentifierIndexStore* checker, std::vector<std::string> values,
                       const ISemanticValueSource* source)
    : IndexRange(std::move(from), std::move(to)) {
    checker_ = checker;
    values_ = std::move(values);
    source_ = source;
}

IndexRange IndexRange::fromTemplate(const RtIdentifierTemplate& identifierTemplate, const IterationState& state) {
    const std::vector<IndexBounds>& ranges = identifierTemplate.getIndexRanges();
    Indices from;
    Indices to;
    from.reserve(ranges.size() + 1);
    to.reserve(ranges.size() + 1);
    const auto add = [&](const IndexBounds& bounds) {
        // Read before either push, so both bounds of a level take the same element of the state
        // even though `from` has already grown when `to` is filled.
        const std::size_t level = from.size();
        from.push_back(bounds.from == INDEX_CURRENT ? state.index(level) : bounds.from);
        to.push_back(bounds.to == INDEX_CURRENT ? state.index(level) : bounds.to);
    };
    add(identifierTemplate.getIndexRange());
    for (const IndexBounds& bounds : ranges) add(bounds);
    IndexRange range(std::move(from), std::move(to), identifierTemplate.getFilter());
    range.text_ = state.text();
    return range;
}

IndexRange IndexRange::fromIdentifier(const RtInternalIdentifier& identifier, const IterationState& state) {
    Indices tuple;
    tuple.reserve(identifier.getIndices().size() + 1);
    tuple.push_back(identifier.getNumber());
    tuple.insert(tuple.end(), identifier.getIndices().begin(), identifier.getIndices().end());
    for (std::size_t level = 0; level < tuple.size(); ++level) {
        if (tuple[level] == INDEX_CURRENT) tuple[level] = state.index(level);
    }
    IndexRange range(tuple, tuple);
    range.text_ = state.text();
    return range;
}

IterationState IndexRange::firstState() const {
    IndexRangeIterator walk(*this);
    // The walk can be empty although the bounds are not, for instance when the filter refuses
    // every tuple or the semantic level has no values.
    if (walk.hasNext()) return walk.next();
    Indices substitute = from_;
    if (semanticLevel_ >= 0) substitute[static_cast<std::size_t>(semanticLevel_)] = 1;
    return IterationState(std::move(substitute), std::string());
}

std::int64_t IndexRange::combinationCount() const noexcept {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t count = 1;
    for (std::size_t level = 0; level < from_.size(); ++level) {
        const std::int64_t span = spanOf(from_[level], to_[level]);
        if (span <= 0) return 0;
        // The division tests for overflow before the multiplication happens. A saturated count
        // stays saturated for later spans, yet an empty level further on still returns 0. The
        // semantic level counts by its bounds here, not by the number of its values.
        count = count > kMax / span ? kMax : count * span;
    }
    return count;
}

bool IndexRange::isLarge() const noexcept {
    std::int64_t count = 1;
    for (std::size_t level = 0; level < from_.size(); ++level) {
        const std::int64_t span = spanOf(from_[level], to_[level]);
        if (span <= 0) continue;
        count *= span;  // below 2^39 here: the product stays at most 100 before this step
        if (count > kLargeRange) return true;
    }
    return false;
}

void IndexRange::attachExistenceChecker(const IdentifierIndexStore* checker) {
    // A range that is not large keeps whatever store it already had, including one given at
    // construction.
    if (isLarge()) checker_ = checker;
}

bool IndexRange::narrow(std::size_t level, std::int32_t maximum) {
    const std::int32_t lower = from_.at(level);
    std::int32_t& upper = to_.at(level);
    if (lower == upper || maximum >= upper) return false;
    // Bounds 1 to 999 with a maximum of 4 become 1 to 4. Bounds 5 to 999 with a maximum of 3
    // become 5 to 5: the level keeps its lower value instead of turning empty.
    upper = std::max(maximum, lower);
    return true;
}

void IndexRange::setFrom(std::size_t level, std::int32_t value) {
    from_.at(level) = value;
}

void IndexRange::setTo(std::size_t level, std::int32_t value) {
    to_.at(level) = value;
}

bool IndexRange::restrictLevel(std::size_t level, std::int32_t value) {
    // Returns before the level is looked up, so an index list longer than the range passes as long
    // as the surplus elements are INDEX_ANY; another value there makes at() throw
    // std::out_of_range.
    if (value == INDEX_ANY) return true;
    if (value < from_.at(level) || value > to_.at(level)) return false;
    from_[level] = value;
    to_[level] = value;
    return true;
}

bool IndexRange::restrictIndices(const Indices& indices) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Shifted by one because level 0 is the number, which this method leaves alone.
        if (!restrictLevel(i + 1, indices[i])) return false;
    }
    return true;
}

std::vector<std::string> IndexRange::semanticValues() const {
    if (!text_.empty()) return {text_};
    if (source_ != nullptr) return source_->semanticValues();
    return values_;
}

bool IndexRange::prefixExists(const Indices& current, std::size_t level) const {
    if (checker_ == nullptr) return true;
    // The prefix includes `level` itself, hence the + 1: level 1 copies the number and the first
    // index.
    Indices prefix(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(level) + 1);
    if (semanticLevel_ < 0) return checker_->prefixExists(prefix, level_);
    // The semantic level names instances by value, not by position: the store ignores it.
    const auto semantic = static_cast<std::size_t>(semanticLevel_);
    // The walk leaves the INDEX_SEMANTIC_LEVEL marker in the tuple and keeps the value as text, so
    // the marker is replaced for the lookup. A prefix that ends before the semantic level has
    // nothing to replace.
    if (semantic < prefix.size()) prefix[semantic] = INDEX_SEMANTIC;
    // The ignored position counts indices without the number, so tuple level 2 becomes position 1.
    return checker_->prefixExists(prefix, semanticLevel_ - 1);
}

}  // namespace vindelrules_39_0
