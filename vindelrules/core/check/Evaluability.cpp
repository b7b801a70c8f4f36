/*
 * Decides whether an identifier may be evaluated, given what the context holds as invalid and, in
 * a partial check, as relevant. Invalidity always rules an identifier out; relevance counts only
 * in partial checks. Identifiers with a semantic index are resolved first, and their index field
 * must be evaluable too.
 */
#include "vindelrules/core/check/CheckContext.h"

namespace vindelrules_39_0 {

bool isEvaluable(const RtInternalIdentifier& identifier, const CheckContext& kontext, bool withGroups) {
    if (kontext.isInvalid(identifier, withGroups)) return false;
    if (!kontext.isPartial()) return true;
    const bool relevant = restrictionContains(kontext.relevantByName(), identifier);
    if (withGroups && relevant && identifier.getName().starts_with('/')) {
        return restrictionContains(kontext.getAffectedGroups(), identifier);
    }
    return relevant;
}

bool isIndexLevelSettled(const RtInternalIdentifier& identifier, const CheckContext& kontext) {
    if (kontext.isSingleInvalidIndexField(identifier)) return true;
    Indices indices = identifier.getIndices();
    // Only the second-to-last index is opened: {2, 3, 1} becomes {2, INDEX_ANY, 1}, while a single
    // index stays as it is.
    if (indices.size() >= 2) indices[indices.size() - 2] = INDEX_ANY;
    const RtInternalIdentifier probe(identifier.getName(), std::move(indices), NUMBER_NONE);
    return kontext.isPartial() && !restrictionContains(kontext.relevantByName(), probe);
}

bool isEvaluableResolved(const RtInternalIdentifier& identifier, const CheckContext& kontext, bool withGroups) {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isEmpty()) return isEvaluable(identifier, kontext, withGroups);
    if (spec.isIdentifier() && !isEvaluable(*spec.getIdentifier(), kontext, withGroups)) return false;
    const RtInternalIdentifier indexField = kontext.resolve(kontext.indexFieldIdentifier(identifier));
    if (!isEvaluable(indexField, kontext, withGroups)) return false;
    const RtInternalIdentifier resolved = kontext.resolve(identifier);
    // An index left unresolved blocks evaluation only if its level is settled; otherwise the
    // ordinary test decides.
    if (hasUnresolvedIndex(resolved) && isIndexLevelSettled(indexField, kontext)) return false;
    return isEvaluable(resolved, kontext, withGroups);
}

}  // namespace vindelrules_39_0
