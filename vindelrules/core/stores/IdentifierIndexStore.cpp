/*
 * Answers whether an index prefix occurs among the stored identifiers, exactly or with one element
 * ignored. Tuples are kept in hash sets by length. For an ignored position a second collection is
 * built at the first question and kept up to date by later insertions, so storing and asking may
 * alternate.
 */
#include "vindelrules/core/stores/IdentifierIndexStore.h"

#include <boost/functional/hash.hpp>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

std::size_t IdentifierIndexStore::TupleHash::operator()(const Indices& tuple) const noexcept {
    return boost::hash_range(tuple.begin(), tuple.end());
}

void IdentifierIndexStore::insert(TupleSets& sets, Indices tuple) {
    // The tuple must not be empty, or size() - 1 would wrap around. Callers start with the number
    // or reject empty tuples first.
    const std::size_t k = tuple.size() - 1;
    if (sets.size() <= k) sets.resize(k + 1);
    sets[k].insert(std::move(tuple));
}

bool IdentifierIndexStore::contains(const TupleSets& sets, const Indices& tuple) {
    const std::size_t k = tuple.size() - 1;
    return k < sets.size() && sets[k].contains(tuple);
}

void IdentifierIndexStore::addAllPrefixes(const RtInternalIdentifier& identifier) {
    const Indices& indices = identifier.getIndices();
    Indices tuple;
    tuple.reserve(indices.size() + 1);
    tuple.push_back(identifier.getNumber());
    // Number 5 with indices {1, 2} stores (5), (5, 1) and (5, 1, 2); the break comes after the
    // full tuple is stored.
    for (std::size_t k = 0;; ++k) {
        // Views that exist already are not rebuilt, so each new prefix has to be entered here too.
        for (auto& [position, view] : wildcardViews_) {
            if (position >= tuple.size()) continue;
            Indices wildcarded = tuple;
            wildcarded[position] = INDEX_SEMANTIC;
            insert(view, std::move(wildcarded));
        }
        // The values of a data set share most of their prefixes: a prefix is copied only when it is new.
        if (!contains(tuples_, tuple)) insert(tuples_, tuple);
        if (k == indices.size()) break;
        tuple.push_back(indices[k]);
    }
}

// Fills the mutable map although it is const, so threads that share a store need a lock even for
// questions.
const IdentifierIndexStore::TupleSets& IdentifierIndexStore::wildcardView(std::size_t position) const {
    const auto [entry, made] = wildcardViews_.try_emplace(position);
    if (made) {
        // tuples_[k] holds tuples of length k + 1, so starting at k = position ensures that the
        // element to overwrite exists.
        for (std::size_t k = position; k < tuples_.size(); ++k) {
            for (Indices wildcarded : tuples_[k]) {
                wildcarded[position] = INDEX_SEMANTIC;
                insert(entry->second, std::move(wildcarded));
            }
        }
    }
    return entry->second;
}

bool IdentifierIndexStore::prefixExists(const Indices& tuple, std::int32_t position) const {
    if (tuple.empty()) return false;
    if (position < 0) return contains(tuples_, tuple);
    // Element 0 is the number, so index level 1 is element 2: (5, 1, 7, 3) is looked up with the 7
    // replaced.
    const std::size_t p = static_cast<std::size_t>(position) + 1;
    // A tuple that ends before p has nothing to ignore.
    if (p >= tuple.size()) return contains(tuples_, tuple);
    if (p + 1 == tuple.size()) return contains(wildcardView(p), tuple);
    Indices wildcarded = tuple;
    wildcarded[p] = INDEX_SEMANTIC;
    return contains(wildcardView(p), wildcarded);
}

}  // namespace vindelrules_39_0
