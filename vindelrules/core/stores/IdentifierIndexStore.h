#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

class RtInternalIdentifier;

/// Every index prefix of the identifiers of a run: the tuples (number, first k indices) for every k. The walk
/// over repeated groups asks it whether an instance exists before it steps to it.
class IdentifierIndexStore {
public:
    /// Stores (number), (number, index 0), ... up to (number, all indices).
    void addAllPrefixes(const RtInternalIdentifier& identifier);

    /// With a negative position: whether the tuple was stored. Otherwise element p = `position` + 1 is
    /// ignored: the tuple is compared with the stored ones, each with INDEX_SEMANTIC at p. When p is the
    /// tuple's last element the caller's value stays there, so only a tuple that carries INDEX_SEMANTIC at p
    /// is found (the walk over a semantic level puts it there). A tuple that ends before p is compared as it
    /// is. False for an empty tuple.
    bool prefixExists(const Indices& tuple, std::int32_t position) const;

private:
    struct TupleHash {
        std::size_t operator()(const Indices& tuple) const noexcept;
    };
    using TupleSet = std::unordered_set<Indices, TupleHash>;
    /// Element k holds the tuples of length k + 1.
    using TupleSets = std::vector<TupleSet>;

    static void insert(TupleSets& sets, Indices tuple);
    static bool contains(const TupleSets& sets, const Indices& tuple);
    const TupleSets& wildcardView(std::size_t position) const;

    TupleSets tuples_;
    /// Per position p once asked for: the tuples longer than p, with INDEX_SEMANTIC at p. Kept beside the
    /// exact tuples, so that questions with different positions never disturb each other.
    mutable std::map<std::size_t, TupleSets> wildcardViews_;
};

}  // namespace vindelrules_39_0
