#include "vindelrules/core/stores/IdentifierIndexStore.h"

#include <gtest/gtest.h>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

using namespace vindelrules_39_0;

namespace {

IdentifierIndexStore storeOf(std::initializer_list<RtInternalIdentifier> identifiers) {
    IdentifierIndexStore store;
    for (const auto& identifier : identifiers) store.addAllPrefixes(identifier);
    return store;
}

}  // namespace

TEST(IdentifierIndexStore, KnowsEveryPrefixExactly) {
    const IdentifierIndexStore store = storeOf({RtInternalIdentifier("Kz", {1, 2, 3}, NUMBER_NONE)});
    for (const Indices& tuple : {Indices{-2}, Indices{-2, 1}, Indices{-2, 1, 2}, Indices{-2, 1, 2, 3}}) {
        EXPECT_TRUE(store.prefixExists(tuple, -1)) << tuple.size();
    }
    EXPECT_FALSE(store.prefixExists({-2, 1, 3}, -1));
    EXPECT_FALSE(store.prefixExists({1}, -1));
    EXPECT_FALSE(store.prefixExists({-2, 1, 2, 3, 1}, -1)) << "longer than any stored tuple";
    EXPECT_FALSE(store.prefixExists({}, -1));
    EXPECT_FALSE(store.prefixExists({}, 0));
}

TEST(IdentifierIndexStore, APositionIgnoresThatLevel) {
    IdentifierIndexStore store = storeOf({RtInternalIdentifier("Kz", {1, 2, 3}, NUMBER_NONE)});
    // Position 0 ignores element 1 of the tuple, the first index.
    EXPECT_TRUE(store.prefixExists({-2, 7, 2}, 0));
    EXPECT_TRUE(store.prefixExists({-2, 9, 2, 3}, 0));
    EXPECT_FALSE(store.prefixExists({-2, 9, 5}, 0));
    // Where the ignored level is the tuple's last, only INDEX_SEMANTIC there matches.
    EXPECT_TRUE(store.prefixExists({-2, INDEX_SEMANTIC}, 0));
    EXPECT_FALSE(store.prefixExists({-2, 1}, 0));
    // A tuple that ends before the ignored level is compared as it is.
    EXPECT_TRUE(store.prefixExists({-2}, 0));
    EXPECT_TRUE(store.prefixExists({-2, 1}, 4));

    // Tuples stored after the first such question are found with it too.
    store.addAllPrefixes(RtInternalIdentifier("Kz", {4, 5, 6}, NUMBER_NONE));
    EXPECT_TRUE(store.prefixExists({-2, 1, 5, 6}, 0));
}

TEST(IdentifierIndexStore, QuestionsWithDifferentPositionsDoNotDisturbEachOther) {
    const IdentifierIndexStore store = storeOf({RtInternalIdentifier("Kz", {1, 2, 3}, NUMBER_NONE)});
    EXPECT_TRUE(store.prefixExists({-2, 7, 2, 3}, 0));
    EXPECT_TRUE(store.prefixExists({-2, 1, 2, 3}, -1)) << "exact questions still see the real indices";
    EXPECT_TRUE(store.prefixExists({-2, 1, 8, 3}, 1));
    EXPECT_TRUE(store.prefixExists({-2, 7, 2, 3}, 0));
    EXPECT_FALSE(store.prefixExists({-2, 7, 8, 3}, 0));
}
