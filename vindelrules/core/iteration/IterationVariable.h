#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vindelrules/core/identifiers/IterationState.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/identifiers/SemanticIndexSpec.h"
#include "vindelrules/core/iteration/IndexRange.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"

namespace vindelrules_39_0 {

class IIterationContext;
class IndexMask;
class IterationCursor;

/// The loop over the instances of one template (or identifier) under a loop state: its index range, which
/// built-ins narrow to the data before they walk it with a cursor.
class IterationVariable {
public:
    /// The template's instances under the state. Throws std::out_of_range when the template asks for a level
    /// of the state that it lacks.
    IterationVariable(const RtIdentifierTemplate& identifierTemplate, const IterationState& state);
    explicit IterationVariable(const RtIdentifierTemplate& identifierTemplate);
    /// The identifier alone, an INDEX_CURRENT taken from the state.
    IterationVariable(const RtInternalIdentifier& identifier, const IterationState& state);

    /// The identifier of the range's first tuple. Throws std::runtime_error "NoSuchElement" when the range
    /// yields none.
    RtInternalIdentifier currentIdentifier() const;
    /// A walk over the instances; valid while this variable neither changes, moves nor dies.
    IterationCursor cursor() const;

    std::int64_t combinationCount() const noexcept { return range_.combinationCount(); }
    std::size_t levelCount() const noexcept { return range_.levelCount(); }
    const std::string& name() const noexcept { return name_; }
    bool isRelative() const noexcept { return relative_; }
    const IndexRange& range() const noexcept { return range_; }
    const SemanticIndexTemplate& semanticIndexTemplate() const noexcept { return semantic_; }
    const IterationState& context() const noexcept { return context_; }

    /// Whether the level exists and spans several values.
    bool isRepeatLevel(std::size_t level) const noexcept;
    /// Whether the number spans several values.
    bool hasMoreNumbers() const noexcept;

    /// Lower the upper bound of level 0, or of the last level, to the data's largest index there; answer
    /// whether the range changed.
    bool narrowFirstLevel(const IIterationContext& context);
    bool narrowLastLevel(const IIterationContext& context);
    /// Narrows the levels that the mask selects, from `firstLevel` on, to the data; a relative variable's last
    /// level to the largest line instead, when the mask selects the last level. Answers whether the range
    /// changed.
    bool applyIndexMask(const IIterationContext& context, const IndexMask& mask, std::size_t firstLevel);
    /// Prunes a large range with the context's prefix store.
    void attachExistenceChecker(const IIterationContext& context);
    /// Pins a level to one value. Throws std::out_of_range for a missing level.
    void pin(std::size_t level, std::int32_t value);

    /// In a partial validation: whether the variable lies outside the relevant identifiers, because none has
    /// its name, one varies a level that this variable repeats, or its current identifier is not evaluable.
    bool isOutsideRestriction(const IIterationContext& context, bool withGroups) const;
    /// As `isOutsideRestriction`, or the same for the index field of its semantic index.
    bool isUndetermined(const IIterationContext& context, bool withGroups) const;

private:
    friend class IterationCursor;

    std::string name_;
    IndexRange range_;
    bool relative_;
    SemanticIndexTemplate semantic_;
    std::string text_;
    IterationState context_;
    /// The semantic index resolved for the context; the same for every instance.
    SemanticIndexSpec resolvedSpec_;
};

/// One walk over the instances of a variable, yielding their identifiers in iteration order.
class IterationCursor {
public:
    explicit IterationCursor(const IterationVariable& variable);
    /// The same position, walking `variable` instead: for the copy of a variable.
    IterationCursor(const IterationCursor& other, const IterationVariable& variable);

    bool hasNext() const noexcept { return iterator_.hasNext(); }
    /// Throws std::runtime_error "NoSuchElement" past the end.
    RtInternalIdentifier next();

private:
    const IterationVariable* variable_;
    IndexRangeIterator iterator_;
};

}  // namespace vindelrules_39_0
