/*
 * Joins a range of index tuples with the name, text and semantic index needed to turn each tuple
 * into an identifier. A variable is built from a template or an identifier, then narrowed to the
 * extent of the data or pinned by an enclosing group, and finally walked by a cursor that borrows
 * it. The restriction checks answer for the variable as a whole: they compare its repeated levels
 * with the relevant identifiers and test its first instance in the context.
 */
#include "vindelrules/core/iteration/IterationVariable.h"

#include <algorithm>

#include "vindelrules/core/iteration/IIterationContext.h"
#include "vindelrules/core/iteration/IndexMask.h"
#include "vindelrules/core/templates/Instantiation.h"

namespace vindelrules_39_0 {

IterationVariable::IterationVariable(const RtIdentifierTemplate& identifierTemplate, const IterationState& state)
    : name_(identifierTemplate.getName()),
      range_(IndexRange::fromTemplate(identifierTemplate, state)),
      relative_(identifierTemplate.isRelative()),
      semantic_(identifierTemplate.getSemanticIndexTemplate()),
      text_(identifierTemplate.getText()),
      context_(state),
      resolvedSpec_(resolve(semantic_, context_)) {}

IterationVariable::IterationVariable(const RtIdentifierTemplate& identifierTemplate)
    : IterationVariable(identifierTemplate, IterationState()) {}

IterationVariable::IterationVariable(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      range_(IndexRange::fromIdentifier(identifier, state)),
      relative_(!identifier.getName().starts_with('/')),
      semantic_(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec())),
      text_(identifier.getText()),
      context_(state),
      resolvedSpec_(resolve(semantic_, context_)) {}

// Starts a new walk each time, so it yields the first instance whatever the cursors have reached.
// A range without tuples makes next() throw "NoSuchElement".
RtInternalIdentifier IterationVariable::currentIdentifier() const {
    IndexRangeIterator walk(range_);
    return instantiateTemplate(name_, walk.next(), text_, resolvedSpec_);
}

IterationCursor IterationVariable::cursor() const {
    return IterationCursor(*this);
}

bool IterationVariable::isRepeatLevel(std::size_t level) const noexcept {
    // A level beyond the range, a fixed level and an empty one all answer false.
    return level < range_.levelCount() && range_.from()[level] < range_.to()[level];
}

bool IterationVariable::hasMoreNumbers() const noexcept {
    return isRepeatLevel(0);
}

bool IterationVariable::narrowFirstLevel(const IIterationContext& context) {
    return range_.narrow(0, context.largestIndex(0));
}

bool IterationVariable::narrowLastLevel(const IIterationContext& context) {
    // Both ways of building the range add the number as level 0, so there is at least one level
    // and the subtraction cannot wrap.
    return range_.narrow(range_.levelCount() - 1, context.largestLastIndex());
}

bool IterationVariable::applyIndexMask(const IIterationContext& context, const IndexMask& mask,
                                       std::size_t firstLevel) {
    // isLastSet() reads the real bit of the mask's last level, whereas isSet() in the loop below
    // reports that level as selected regardless.
    bool changed = relative_ && mask.isLastSet() && narrowLastLevel(context);
    // A relative variable's last level is its line, narrowed above to the largest line instead.
    const std::size_t end = relative_ ? range_.levelCount() - 1 : range_.levelCount();
    // With 3 levels and firstLevel 1, a relative variable handles only level 1 here, an absolute
    // one levels 1 and 2.
    for (std::size_t level = firstLevel; level < end; ++level) {
        if (mask.isSet(level) && range_.narrow(level, context.largestIndex(level))) changed = true;
    }
    return changed;
}

void IterationVariable::attachExistenceChecker(const IIterationContext& context) {
    range_.attachExistenceChecker(&context.prefixStore());
}

void IterationVariable::pin(std::size_t level, std::int32_t value) {
    // Sets both bounds without checking the old ones, unlike IndexRange::restrictLevel(), so a
    // variable can be pinned again for the next group.
    range_.setFrom(level, value);
    range_.setTo(level, value);
}

bool IterationVariable::isOutsideRestriction(const IIterationContext& context, bool withGroups) const {
    const IdentifierRestriction& relevant = context.relevantByName();
    const auto entry = relevant.find(name_);
    // Meaningful in a partial validation only: the empty map of a full one would put every name
    // outside.
    if (entry == relevant.end()) return true;
    // A relevant identifier that names one instance of a level this variable repeats leaves the other
    // instances outside.
    for (const RtInternalIdentifier& identifier : entry->second) {
        const Indices& indices = identifier.getIndices();
        for (std::size_t level = 0; level <= indices.size(); ++level) {
            const std::int32_t value = level == 0 ? identifier.getNumber() : indices[level - 1];
            // If the variable repeats level 1 over 1 to 999 and a relevant identifier has index 3
            // there, the variable is outside; were level 1 fixed, this test would pass over it.
            // One such identifier suffices, whatever the others cover.
            if (value != INDEX_ANY && isRepeatLevel(level)) return true;
        }
    }
    return !context.isEvaluableResolved(currentIdentifier(), withGroups);
}

bool IterationVariable::isUndetermined(const IIterationContext& context, bool withGroups) const {
    if (isOutsideRestriction(context, withGroups)) return true;
    if (semantic_.getTemplate().isUnset()) return false;
    // The identifier behind the semantic index goes through the same check, built with the same
    // state. Its own semantic index, if it has one, is not followed further.
    return IterationVariable(semantic_.getTemplate(), context_).isOutsideRestriction(context, withGroups);
}

IterationCursor::IterationCursor(const IterationVariable& variable)
    : variable_(&variable), iterator_(variable.range_) {}

// Keeps the position of `other` but reads range, name and text from `variable`, which should be a
// copy of the one `other` walks.
IterationCursor::IterationCursor(const IterationCursor& other, const IterationVariable& variable)
    : variable_(&variable), iterator_(other.iterator_, variable.range_) {}

RtInternalIdentifier IterationCursor::next() {
    return instantiateTemplate(variable_->name_, iterator_.next(), variable_->text_, variable_->resolvedSpec_);
}

}  // namespace vindelrules_39_0
