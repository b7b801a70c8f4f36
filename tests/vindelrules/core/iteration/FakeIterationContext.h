#pragma once

// The extent of a tiny data set, as the walk over repeated groups asks for it.

#include <set>
#include <vector>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/iteration/IIterationContext.h"
#include "vindelrules/core/stores/IdentifierIndexStore.h"

namespace vindelrules_39_0::fakes {

class FakeIterationContext : public IIterationContext {
public:
    /// Level 0 the number; missing levels answer 1.
    std::vector<std::int32_t> largest;
    std::int32_t largestLine = 1;
    IdentifierIndexStore store;
    IdentifierRestriction relevant;
    std::set<RtInternalIdentifier> notEvaluable;

    void add(const RtInternalIdentifier& identifier) { store.addAllPrefixes(identifier); }

    std::int32_t largestIndex(std::size_t level) const override { return level < largest.size() ? largest[level] : 1; }
    std::int32_t largestLastIndex() const override { return largestLine; }
    const IdentifierIndexStore& prefixStore() const override { return store; }
    const IdentifierRestriction& relevantByName() const override { return relevant; }
    bool isEvaluableResolved(const RtInternalIdentifier& identifier, bool) const override {
        return !notEvaluable.contains(identifier);
    }
};

}  // namespace vindelrules_39_0::fakes
