#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/IterationState.h"

namespace vindelrules_39_0 {

class IdentifierIndexStore;
class IInstanceFilter;
class ISemanticValueSource;
class RtIdentifierTemplate;
class RtInternalIdentifier;

/// A box of index tuples: a lower and an upper bound per level, level 0 being the identifier number and
/// level k its k-th index. A level whose lower bound is INDEX_SEMANTIC_LEVEL walks semantic values instead of
/// positions. With a prefix store attached, the walk skips instances that do not occur in the data.
/// Pointers (store, filter, value source) are borrowed and must outlive the range.
class IndexRange {
public:
    /// The loop domain of a rule. Throws std::invalid_argument when the bounds differ in length.
    IndexRange(Indices from, Indices to);
    /// Over the instances in the data: pruned with the store whatever the size, `level` being the position
    /// that the store's existence question ignores (negative: none).
    IndexRange(Indices from, Indices to, const IdentifierIndexStore* checker, std::int32_t level);
    IndexRange(Indices from, Indices to, const IInstanceFilter* filter);
    /// With the semantic values to walk, given or from a source.
    IndexRange(Indices from, Indices to, std::vector<std::string> values, const ISemanticValueSource* source);
    IndexRange(Indices from, Indices to, const IdentifierIndexStore* checker, std::vector<std::string> values,
               const ISemanticValueSource* source);

    /// Level 0 the template's number range, level i its (i-1)-th index range; an INDEX_CURRENT bound takes the
    /// state's element of that level (std::out_of_range when the state lacks it). Takes the template's filter
    /// and the state's text.
    static IndexRange fromTemplate(const RtIdentifierTemplate& identifierTemplate, const IterationState& state);
    /// The single tuple (number, indices) of the identifier, an INDEX_CURRENT taken from the state.
    static IndexRange fromIdentifier(const RtInternalIdentifier& identifier, const IterationState& state);

    /// The first tuple of the walk; when there is none, the lower bounds with 1 on the semantic level and no
    /// text.
    IterationState firstState() const;

    std::size_t levelCount() const noexcept { return from_.size(); }
    /// The number of tuples the bounds span: 1 without levels, 0 when a level is empty; saturates at the
    /// largest 64-bit value.
    std::int64_t combinationCount() const noexcept;
    /// Whether the bounds span more than 100 tuples (empty levels not counted).
    bool isLarge() const noexcept;
    /// Attaches the store for pruning, but only to a large range.
    void attachExistenceChecker(const IdentifierIndexStore* checker);

    /// Lowers the upper bound of a level that spans several values to `maximum` (never below the lower
    /// bound) when `maximum` lies below it; answers whether the bound changed. Throws std::out_of_range for
    /// a missing level, as do the setters below.
    bool narrow(std::size_t level, std::int32_t maximum);
    void setFrom(std::size_t level, std::int32_t value);
    void setTo(std::size_t level, std::int32_t value);
    void setText(std::string text) { text_ = std::move(text); }
    /// Pins a level to a value within its bounds (false outside them); INDEX_ANY leaves it as it is.
    bool restrictLevel(std::size_t level, std::int32_t value);
    /// `restrictLevel`(i + 1, element i) in order; false at the first refusal, the levels before it staying
    /// pinned.
    bool restrictIndices(const Indices& indices);

    const Indices& from() const noexcept { return from_; }
    const Indices& to() const noexcept { return to_; }
    std::int32_t level() const noexcept { return level_; }
    /// The level walked over semantic values, fixed at construction; -1 when there is none.
    std::int32_t semanticLevel() const noexcept { return semanticLevel_; }
    const std::string& text() const noexcept { return text_; }
    const IInstanceFilter* filter() const noexcept { return filter_; }
    const IdentifierIndexStore* existenceChecker() const noexcept { return checker_; }

    /// The values the semantic level walks on entry: the range's text alone when it has one, else the
    /// source's values, else the values given.
    std::vector<std::string> semanticValues() const;
    /// Whether the tuple prefix `current[0..level]` occurs in the data; true without a store.
    bool prefixExists(const Indices& current, std::size_t level) const;

private:
    Indices from_;
    Indices to_;
    std::int32_t level_ = -1;
    std::int32_t semanticLevel_ = -1;
    std::vector<std::string> values_;
    const ISemanticValueSource* source_ = nullptr;
    const IdentifierIndexStore* checker_ = nullptr;
    std::string text_;
    const IInstanceFilter* filter_ = nullptr;
};

}  // namespace vindelrules_39_0
