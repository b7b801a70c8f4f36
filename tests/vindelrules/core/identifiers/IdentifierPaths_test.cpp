/*
 * Exercises free functions that climb slash-separated paths, derive a parent identifier, search
 * index lists and test an identifier against a restriction, and then the small value type that
 * holds one step of an iteration. An identifier may carry a bare field name, so parentIdentifier
 * takes the full path beside it and finds the parent from that path. Each test builds its own
 * values, so the tests can run in any order.
 */
#include "vindelrules/core/identifiers/IdentifierPaths.h"

#include <gtest/gtest.h>

#include "vindelrules/core/identifiers/IterationState.h"

using namespace vindelrules_39_0;

TEST(IdentifierPaths, PathFunctions) {
    EXPECT_EQ(parentPath("/Anmeldungssteuern/Steuerfall/Kz81"), "/Anmeldungssteuern/Steuerfall");
    // The two stop cases differ: a root gives the empty path, while a path without a slash comes
    // back unchanged. A loop that climbs until the path is empty would not end on "Kz81".
    EXPECT_EQ(parentPath("/Anmeldungssteuern"), "");
    EXPECT_EQ(parentPath("Kz81"), "Kz81");
    EXPECT_EQ(parentPath(""), "");

    // The level counts from zero, so level 1 keeps two segments. A level past the end returns the
    // whole path instead of failing.
    EXPECT_EQ(pathPrefix("/A/B/C/D", 0), "/A");
    EXPECT_EQ(pathPrefix("/A/B/C/D", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/C/D", 2), "/A/B/C");
    EXPECT_EQ(pathPrefix("/A/B", 5), "/A/B");
    EXPECT_EQ(pathPrefix("", 0), "");

    // Depth is one less than the number of slashes, which makes it the same zero-based level that
    // pathPrefix takes.
    EXPECT_EQ(pfadTiefe("/A/B/C"), 2);
    EXPECT_EQ(countSlashes("/A/B/C"), 3);
    EXPECT_EQ(countSlashes("Kz"), 0);
}

TEST(IdentifierPaths, ParentIdentifierDropsTheLastIndexButKeepsOne) {
    const RtInternalIdentifier field("Kz81", {1, 2, 3}, 4, "t", SemanticIndexSpec("x"));
    const auto parent = parentIdentifier(field, "/A/B/Kz81");
    ASSERT_TRUE(parent);
    // The expected value has no semantic spec, and specs count in equality, so this also shows
    // that "x" is dropped. Text is ignored by equality and needs its own check.
    EXPECT_EQ(*parent, RtInternalIdentifier("/A/B", {1, 2}, 4));
    EXPECT_EQ(parent->getText(), "");

    const auto single = parentIdentifier(RtInternalIdentifier("B", {3}, NUMBER_NONE), "/A/B");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->getIndices(), Indices{3});

    // The path decides, not the identifier's name: a path of one segment has no parent.
    EXPECT_FALSE(parentIdentifier(RtInternalIdentifier("/A", {1}, NUMBER_NONE), "/Anmeldungssteuern"));
    const auto withoutIndices = parentIdentifier(RtInternalIdentifier("B", {}, NUMBER_NONE), "/A/B");
    ASSERT_TRUE(withoutIndices);
    EXPECT_TRUE(withoutIndices->getIndices().empty());
}

TEST(IdentifierPaths, IndexQueries) {
    // The first of several matches is reported, here position 1 and not 3.
    EXPECT_EQ(indexOfValue({1, -4, 2, -4}, INDEX_SEMANTIC), 1);
    EXPECT_EQ(indexOfValue({1, 2}, INDEX_SEMANTIC), -1);
    EXPECT_TRUE(hasUnresolvedIndex(RtInternalIdentifier("/A", {1, INDEX_UNRESOLVED}, NUMBER_NONE)));
    // The number is not an index, so an unresolved value there does not count.
    EXPECT_FALSE(hasUnresolvedIndex(RtInternalIdentifier("/A", {1, 1}, INDEX_UNRESOLVED)));
}

TEST(IdentifierPaths, RestrictionHoldsEqualOrCoveredIdentifiers) {
    const IdentifierRestriction restriction = {
        {"Kz81", {RtInternalIdentifier("Kz81", {1, 1}, NUMBER_NONE)}},
        {"/A/G", {RtInternalIdentifier("/A/G", {1, INDEX_ANY}, INDEX_ANY)}},
    };
    EXPECT_TRUE(restrictionContains(restriction, RtInternalIdentifier("Kz81", {1, 1}, NUMBER_NONE)));
    EXPECT_FALSE(restrictionContains(restriction, RtInternalIdentifier("Kz81", {1, 2}, NUMBER_NONE)));
    // The wildcard entry covers index 5 and number 2, but its fixed first index 1 still rejects
    // {2, 5} below.
    EXPECT_TRUE(restrictionContains(restriction, RtInternalIdentifier("/A/G", {1, 5}, 2)));
    EXPECT_FALSE(restrictionContains(restriction, RtInternalIdentifier("/A/G", {2, 5}, 2)));
    EXPECT_FALSE(restrictionContains(restriction, RtInternalIdentifier("Kz83", {1, 1}, NUMBER_NONE)));

    // A null restriction means that nothing is restricted, so any name counts as named.
    EXPECT_TRUE(isNamedInRestriction(nullptr, RtInternalIdentifier("Kz83", {1, 1}, NUMBER_NONE)));
    EXPECT_FALSE(isNamedInRestriction(&restriction, RtInternalIdentifier("Kz83", {1, 1}, NUMBER_NONE)));
}

TEST(IterationState, TupleAccess) {
    IterationState state({-2, 1, 3}, "11");
    EXPECT_EQ(state.index(0), -2);
    EXPECT_EQ(state.lastIndex(), 3);
    EXPECT_THROW(state.index(3), std::out_of_range);
    EXPECT_FALSE(state.isEmpty());

    IterationState other;
    EXPECT_TRUE(other.isEmpty());
    EXPECT_THROW(other.lastIndex(), std::out_of_range);
    // Swapping exchanges the text along with the tuple, so the former empty state now holds "11".
    other.swap(state);
    EXPECT_TRUE(state.isEmpty());
    EXPECT_EQ(other.text(), "11");
    state.assign(other);
    EXPECT_EQ(state, other);
}
