/*
 * Pins the value semantics of internal identifiers: which fields count in equality, order and
 * hash, how deep a copy goes, and how wildcards are compared and filled. Ordered and hashed sets
 * are built from the same values because the comparison operators and the hash must agree on what
 * makes two identifiers equal. The later tests derive new identifiers from existing ones and check
 * which of text and spec survive each step.
 */
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "tests/vindelrules/core/FakeMetaDaten.h"

using namespace vindelrules_39_0;

namespace {

RtInternalIdentifier id(const std::string& name, Indices indices, std::int32_t number = NUMBER_NONE) {
    return RtInternalIdentifier(name, std::move(indices), number);
}

// Name, index and number are fixed, so any difference between two results comes from the spec or
// the text.
RtInternalIdentifier withSpec(SemanticIndexSpec spec, std::string text = "") {
    return RtInternalIdentifier("/A", {1}, NUMBER_NONE, std::move(text), std::move(spec));
}

}  // namespace

TEST(RtInternalIdentifier, OrdersCheapFieldsBeforeTheNameText) {
    const std::vector<RtInternalIdentifier> kAscending = {
        withSpec(SemanticIndexSpec()),      // "/A": the shortest name first
        withSpec(SemanticIndexSpec("11")),  // the empty spec before a text spec
        id("/B", {1}),                      // "/B" before "/AA", although not as text
        id("/B", {1, 1}),                   // then fewer indices first
        id("/AA", {9}, NUMBER_NONE),        // then the smaller number
        id("/AA", {1}, 1),                  //
        id("/AA", {2}, 1),                  // then the indices
        id("/BB", {2}, 1),                  // then the name text
    };
    // Each element is compared with its successor in both directions. When a sort key is added or
    // moved, the list must be reordered to match, since every neighbouring pair isolates one step
    // of the order.
    for (std::size_t i = 0; i + 1 < kAscending.size(); ++i) {
        EXPECT_TRUE(kAscending[i] < kAscending[i + 1]) << i;
        EXPECT_FALSE(kAscending[i + 1] < kAscending[i]) << i;
        EXPECT_FALSE(kAscending[i] == kAscending[i + 1]) << i;
    }
}

TEST(RtInternalIdentifier, TextTakesNoPartInEqualityOrderOrHash) {
    const RtInternalIdentifier plain = withSpec(SemanticIndexSpec(), "");
    const RtInternalIdentifier qualified = withSpec(SemanticIndexSpec(), "Bezeichnung");
    EXPECT_EQ(plain, qualified);
    EXPECT_FALSE(plain < qualified || qualified < plain);
    EXPECT_EQ(plain.hash(), qualified.hash());
    // The set treats the two as duplicates and keeps one. Code that needs a particular text
    // therefore cannot rely on a set lookup to return it.
    EXPECT_EQ(std::set<RtInternalIdentifier>({plain, qualified}).size(), 1u);
    EXPECT_EQ(qualified.getText(), "Bezeichnung");
}

TEST(RtInternalIdentifier, SpecsTakePartInEqualityOrderAndHash) {
    const RtInternalIdentifier indexField("/A/Nr", {1, 1}, NUMBER_NONE);
    // These differ in nothing but the spec: none, two texts, and two index fields that differ in
    // one index, {1, 1} and {2, 1}.
    const std::vector<RtInternalIdentifier> kDistinct = {
        withSpec(SemanticIndexSpec()),
        withSpec(SemanticIndexSpec("11")),
        withSpec(SemanticIndexSpec("12")),
        withSpec(SemanticIndexSpec(indexField)),
        withSpec(SemanticIndexSpec(indexField.withIndex(0, 2))),
    };
    const std::set<RtInternalIdentifier> ordered(kDistinct.begin(), kDistinct.end());
    const std::unordered_set<RtInternalIdentifier> hashed(kDistinct.begin(), kDistinct.end());
    EXPECT_EQ(ordered.size(), kDistinct.size());
    EXPECT_EQ(hashed.size(), kDistinct.size());
    EXPECT_EQ(ordered.begin()->getSemanticIndexSpec().getKind(), SemanticIndexSpec::Kind::None);
    // The two specs hold separately built identifiers, so equality and hash must follow the
    // contents and not the address.
    EXPECT_EQ(withSpec(SemanticIndexSpec(indexField)), withSpec(SemanticIndexSpec(indexField)));
    EXPECT_EQ(withSpec(SemanticIndexSpec(indexField)).hash(), withSpec(SemanticIndexSpec(indexField)).hash());
}

TEST(RtInternalIdentifier, CopiesOwnTheirSpecIdentifier) {
    RtInternalIdentifier copy;
    {
        // The original lives in an inner scope so that it is destroyed before the copy is read. A
        // copy that shared the spec's identifier would then point to freed memory.
        const RtInternalIdentifier original = withSpec(SemanticIndexSpec(id("/A/Nr", {1, 1})), "t");
        copy = original;
        // Different addresses show that assignment duplicated the nested identifier.
        EXPECT_NE(copy.getSemanticIndexSpec().getIdentifier(), original.getSemanticIndexSpec().getIdentifier());
    }
    ASSERT_NE(copy.getSemanticIndexSpec().getIdentifier(), nullptr);
    EXPECT_EQ(copy.getSemanticIndexSpec().getIdentifier()->getName(), "/A/Nr");
    EXPECT_EQ(copy.getText(), "t");

    const std::unique_ptr<RtInternalIdentifier> clone = copy.clone();
    EXPECT_EQ(*clone, copy);
}

TEST(RtInternalIdentifier, DefaultIsTheEndMarker) {
    // Walks return this value when they are exhausted, and callers recognise it by the empty name.
    const RtInternalIdentifier end;
    EXPECT_EQ(end.getNumber(), NUMBER_NONE);
    EXPECT_TRUE(end.getName().empty());
    EXPECT_TRUE(end.getIndices().empty());
    EXPECT_TRUE(end.getSemanticIndexSpec().isEmpty());
}

TEST(RtInternalIdentifier, WithIndexReplacesOneLevelAndDropsTheSpec) {
    const RtInternalIdentifier semantic("/A/B", {1, INDEX_SEMANTIC}, NUMBER_NONE, "t", SemanticIndexSpec("11"));
    // Level 1 held the semantic placeholder; once it has a concrete 3, the spec no longer applies
    // and is dropped. The text stays.
    const RtInternalIdentifier resolved = semantic.withIndex(1, 3);
    EXPECT_EQ(resolved.getIndices(), (Indices{1, 3}));
    EXPECT_TRUE(resolved.getSemanticIndexSpec().isEmpty());
    EXPECT_EQ(resolved.getText(), "t");
    // Two indices give the valid levels 0 and 1, and level 2 throws instead of extending the list.
    EXPECT_THROW(semantic.withIndex(2, 3), std::out_of_range);
}

TEST(RtInternalIdentifier, FromTupleSplitsNumberAndIndices) {
    // The tuple puts the number first: 5 becomes the number, and 1 and 2 become the indices. An
    // empty tuple has no number to take and throws.
    const RtInternalIdentifier made = RtInternalIdentifier::fromTuple("/A", {5, 1, 2}, "", SemanticIndexSpec());
    EXPECT_EQ(made, id("/A", {1, 2}, 5));
    EXPECT_THROW(RtInternalIdentifier::fromTuple("/A", {}, "", SemanticIndexSpec()), std::out_of_range);
}

TEST(RtInternalIdentifier, CoversTreatsZeroAsWildcard) {
    const RtInternalIdentifier pattern = id("/A", {1, INDEX_ANY}, INDEX_ANY);
    EXPECT_TRUE(pattern.covers(id("/A", {1, 7}, 3)));
    // A wildcard number also accepts an identifier that has no number.
    EXPECT_TRUE(pattern.covers(id("/A", {1, 7}, NUMBER_NONE)));
    EXPECT_FALSE(pattern.covers(id("/A", {2, 7})));
    // A wildcard stands for one index value, not for further levels, so the index counts must be
    // equal.
    EXPECT_FALSE(pattern.covers(id("/A", {1, 7, 1})));
    EXPECT_FALSE(pattern.covers(id("/B", {1, 7})));
    EXPECT_FALSE(id("/A", {1, 7}, 2).covers(id("/A", {1, 7}, 3)));
}

TEST(RtInternalIdentifier, CompleteFromFillsOnlyWildcards) {
    struct Case {
        RtInternalIdentifier pattern;
        RtInternalIdentifier other;
        std::optional<RtInternalIdentifier> expected;
    };
    // A zero on either side gives way to the other side's value, while two different fixed values
    // yield no result. The lengths are not symmetric: the other identifier may be longer, so {0}
    // with {2, 3} gives {2}, but it must not be shorter than the pattern.
    const Case kCases[] = {
        {id("/A", {0, 3}), id("/A", {5, 3}), id("/A", {5, 3})},
        {id("/A", {2, 3}), id("/A", {5, 3}), std::nullopt},
        {id("/A", {2, 3}), id("/A", {2, 3}), id("/A", {2, 3})},
        {id("/A", {2, 3}), id("/A", {0, 0}), id("/A", {2, 3})},
        {id("/A", {2, 3}, INDEX_ANY), id("/A", {2, 3}, 4), id("/A", {2, 3}, 4)},
        {id("/A", {2, 3}, 1), id("/A", {2, 3}, 4), std::nullopt},
        {id("/A", {2, 3}), id("/A", {2}), std::nullopt},
        {id("/A", {0}), id("/A", {2, 3}), id("/A", {2})},
    };
    for (const auto& [pattern, other, expected] : kCases) {
        const auto completed = pattern.completeFrom(other);
        // Presence is asserted before the optional is dereferenced below; the message prints the
        // pattern's first index to help find the failing row.
        ASSERT_EQ(completed.has_value(), expected.has_value()) << pattern.getIndices()[0];
        if (expected) {
            EXPECT_EQ(*completed, *expected);
        }
    }
    // Unlike withIndex, completing keeps the spec as well as the text.
    const RtInternalIdentifier qualified("/A", {0}, NUMBER_NONE, "t", SemanticIndexSpec("x"));
    const auto completed = qualified.completeFrom(id("/A", {4}));
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->getText(), "t");
    EXPECT_EQ(completed->getSemanticIndexSpec().getText(), "x");
}

TEST(RtInternalIdentifier, MatchesTakesAnyInstanceOfALevelThatCannotRepeat) {
    fakes::FakeMetaDaten meta;
    // The maximum per level decides how strictly it is compared: level 0 allows one instance,
    // level 1 up to nine.
    meta.felder["Kz"] = {.pfad = "/A/B/Kz", .maxIndices = {1, 9}};
    const RtInternalIdentifier pattern = id("Kz", {1, 1}, INDEX_ANY);
    EXPECT_TRUE(pattern.matches(id("Kz", {1, 1}, 3), meta));
    // Index 0 against 1 passes on level 0, where the maximum is 1. The same difference on level 1
    // is a mismatch.
    EXPECT_TRUE(pattern.matches(id("Kz", {0, 1}), meta)) << "level 0 has only instance 1";
    EXPECT_FALSE(pattern.matches(id("Kz", {1, 0}), meta)) << "level 1 repeats";
    EXPECT_FALSE(pattern.matches(id("Kz", {1}), meta));
    EXPECT_FALSE(id("Kz", {1, 1}, 2).matches(id("Kz", {1, 1}, 3), meta));
    // The first two levels agree, but the third differs and has no entry in maxIndices, so looking
    // up its maximum throws.
    EXPECT_THROW(id("Kz", {1, 1, 1}).matches(id("Kz", {1, 1, 0}), meta), std::out_of_range);
}
