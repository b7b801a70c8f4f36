/*
 * Covers ranges of index tuples, each with a lower and an upper bound per level, and the iterator
 * that walks them with the last level running fastest. A range can carry a filter, texts for a
 * semantic level and a store used to skip instances missing from the data, and these change what
 * the iterator yields without changing the bounds. The later tests narrow ranges, count them, and
 * build them from templates or identifiers together with the current iteration state.
 */
#include "vindelrules/core/iteration/IndexRange.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/vindelrules/core/iteration/FakeIterationContext.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"
#include "vindelrules/core/templates/IInstanceFilter.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

using namespace vindelrules_39_0;

namespace {

// Keeps the index tuples and discards the texts, so tests of semantic texts use the iterator
// directly.
std::vector<Indices> walk(const IndexRange& range) {
    std::vector<Indices> tuples;
    for (IndexRangeIterator it(range); it.hasNext();) tuples.push_back(it.next().indices());
    return tuples;
}

class EvenLastLevel : public IInstanceFilter {
public:
    // Reads the last level, so it needs a tuple with at least one level; lastIndex throws on an
    // empty one.
    bool accepts(const IterationState& state) const override { return state.lastIndex() % 2 == 0; }
};

}  // namespace

TEST(IndexRangeIterator, WalksLikeAnOdometer) {
    struct Case {
        Indices from;
        Indices to;
        std::vector<Indices> tuples;
    };
    // One empty level empties the whole walk, wherever it stands: {1, 3} to {2, 1} yields nothing
    // although level 0 has two values. With no levels at all there is exactly one tuple, the empty
    // one.
    const Case kCases[] = {
        {{-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1}, {{-2, 1, 1, 1, 1}}},
        {{1, 1}, {1, 3}, {{1, 1}, {1, 2}, {1, 3}}},
        {{1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {{1, 1, 1}, {1, 2, 2}, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}}},
        {{1, 3}, {2, 1}, {}},
        {{3, 1}, {1, 2}, {}},
        {{}, {}, {{}}},
    };
    for (const auto& [from, to, tuples] : kCases) {
        EXPECT_EQ(walk(IndexRange(from, to)), tuples) << from.size();
    }
}

TEST(IndexRangeIterator, EndsWithNoSuchElement) {
    // The range without levels is included because its single tuple has no index to advance; the
    // iterator must still remember that it was delivered.
    for (const IndexRange& range : {IndexRange({-2, 1}, {-2, 1}), IndexRange({}, {})}) {
        IndexRangeIterator it(range);
        it.next();
        EXPECT_FALSE(it.hasNext());
        try {
            it.next();
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "NoSuchElement");
        }
    }
}

TEST(IndexRangeIterator, ExtremeBoundsEnd) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The upper bound is the largest representable value, so stepping past it to detect the end
    // would overflow.
    EXPECT_EQ(walk(IndexRange({kMax - 1}, {kMax})), (std::vector<Indices>{{kMax - 1}, {kMax}}));
}

TEST(IndexRangeIterator, FilterKeepsAcceptedTuples) {
    const EvenLastLevel filter;
    // Six tuples are walked, and those ending in 1 or 3 are dropped. Since {2, 3} is rejected,
    // hasNext must not promise another tuple after {2, 2}.
    EXPECT_EQ(walk(IndexRange({1, 1}, {2, 3}, &filter)), (std::vector<Indices>{{1, 2}, {2, 2}}));
}

TEST(IndexRangeIterator, SemanticLevelWalksTheRangeText) {
    IndexRange range({1, INDEX_SEMANTIC_LEVEL}, {1, INDEX_SEMANTIC_LEVEL});
    range.setText("11");
    IndexRangeIterator it(range);
    const IterationState state = it.next();
    // The tuple keeps the placeholder for the semantic level, and the actual value travels in the
    // state's text.
    EXPECT_EQ(state, IterationState({1, INDEX_SEMANTIC_LEVEL}, "11"));
    EXPECT_FALSE(it.hasNext());

    // Without a text the values given are walked; with none there is nothing to walk.
    const IndexRange listed({1, INDEX_SEMANTIC_LEVEL}, {2, INDEX_SEMANTIC_LEVEL}, {"a", "b"}, nullptr);
    // The semantic level behaves like an ordinary one with two values: "a" and "b" are walked for
    // index 1 and again for index 2.
    std::vector<std::string> texts;
    for (IndexRangeIterator walker(listed); walker.hasNext();) texts.push_back(walker.next().text());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_TRUE(walk(IndexRange({1, INDEX_SEMANTIC_LEVEL}, {1, INDEX_SEMANTIC_LEVEL})).empty());
}

TEST(IndexRangeIterator, PrunesStepsToInstancesNotInTheData) {
    fakes::FakeIterationContext data;
    data.add(RtInternalIdentifier("Kz", {1, 3}, NUMBER_NONE));
    data.add(RtInternalIdentifier("Kz", {2, 2}, NUMBER_NONE));
    const IndexRange range({NUMBER_NONE, 1, 1}, {NUMBER_NONE, 3, 3}, &data.store, -1);
    // Each level's first value is taken unchecked; the steps after it need the data: (1,3) and (2,2) exist,
    // (3, *) does not.
    EXPECT_EQ(walk(range), (std::vector<Indices>{{-2, 1, 1}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 2}}));
}

TEST(IndexRangeIterator, PruningOfASemanticLevelIgnoresIt) {
    fakes::FakeIterationContext data;
    data.add(RtInternalIdentifier("Kz", {4, 2}, NUMBER_NONE));
    IndexRange range({NUMBER_NONE, INDEX_SEMANTIC_LEVEL, 1}, {NUMBER_NONE, INDEX_SEMANTIC_LEVEL, 3}, &data.store,
                     std::vector<std::string>{"x"}, nullptr);
    EXPECT_EQ(walk(range), (std::vector<Indices>{{-2, -6, 1}, {-2, -6, 2}}));
}

TEST(IndexRange, AttachesTheCheckerOnlyToLargeRanges) {
    const IdentifierIndexStore store;
    // Ten times ten gives 100 combinations, which still counts as small, so attaching a checker
    // has no effect.
    IndexRange hundred({1, 1}, {10, 10});
    EXPECT_FALSE(hundred.isLarge());
    hundred.attachExistenceChecker(&store);
    EXPECT_EQ(hundred.existenceChecker(), nullptr);

    IndexRange larger({1, 1, 5}, {10, 10, 3});  // the empty level does not count
    EXPECT_FALSE(larger.isLarge());
    // Now 11 times 10 gives 110 combinations, which is large enough.
    larger.setTo(0, 11);
    EXPECT_TRUE(larger.isLarge());
    larger.attachExistenceChecker(&store);
    // The range holds the address it was given, not a copy, so the store must outlive the range.
    EXPECT_EQ(larger.existenceChecker(), &store);

    // Constructed with a checker, even a single tuple is pruned, and an unknown tuple still yields its first.
    EXPECT_EQ(walk(IndexRange({1, 1}, {1, 2}, &store, -1)), (std::vector<Indices>{{1, 1}}));
}

TEST(IndexRange, CombinationCount) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Each level is checked for emptiness before multiplying: from 3 to 1 gives a length of -1,
    // and two of those would multiply to 1. In the last row each level has 2^32 values, so the
    // product of 2^96 is capped at the largest 64-bit value.
    const std::pair<IndexRange, std::int64_t> kCases[] = {
        {IndexRange({}, {}), 1},
        {IndexRange({-2, 1}, {-2, 1}), 1},
        {IndexRange({1, 1}, {2, 3}), 6},
        {IndexRange({1, 3}, {2, 1}), 0},
        {IndexRange({3, 3}, {1, 1}), 0} /* two empty levels: not a positive product */,
        {IndexRange({kMin, kMin, kMin}, {kMax, kMax, kMax}), std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [range, count] : kCases) EXPECT_EQ(range.combinationCount(), count) << range.levelCount();
}

TEST(IndexRange, NarrowAndRestrict) {
    IndexRange range({1, 1, 1}, {1, 9, 9});
    // The result tells whether a bound moved. A level with a single value is left alone even when
    // the limit lies below it.
    EXPECT_FALSE(range.narrow(0, 0)) << "a level with one value stays";
    EXPECT_FALSE(range.narrow(1, 9));
    EXPECT_TRUE(range.narrow(1, 4));
    // The limit -3 is raised to the lower bound 1, so narrowing leaves one value and does not
    // empty the level.
    EXPECT_TRUE(range.narrow(2, -3)) << "never below the lower bound";
    EXPECT_EQ(range.to(), (Indices{1, 4, 1}));
    EXPECT_THROW(range.narrow(3, 1), std::out_of_range);

    IndexRange restricted({1, 1, 1}, {1, 9, 9});
    // The wildcard is accepted without changing the bounds, whereas a fixed value outside them,
    // such as 10, is refused.
    EXPECT_TRUE(restricted.restrictLevel(1, INDEX_ANY));
    EXPECT_EQ(restricted.to(), (Indices{1, 9, 9}));
    EXPECT_FALSE(restricted.restrictLevel(1, 10));
    // The list starts at level 1 because level 0 holds the number, so 3 pins the middle level.
    EXPECT_TRUE(restricted.restrictIndices({3}));
    EXPECT_EQ(restricted.from(), (Indices{1, 3, 1}));
    EXPECT_EQ(restricted.to(), (Indices{1, 3, 9}));
    // The 3 fits the pinned level, but 10 exceeds the upper bound 9 of the next one.
    EXPECT_FALSE(restricted.restrictIndices({3, 10}));
    EXPECT_THROW(restricted.restrictIndices({3, 1, 1}), std::out_of_range);
    EXPECT_THROW(IndexRange({1}, {1, 2}), std::invalid_argument);
}

TEST(IndexRange, FromTemplateAndIdentifierTakeCurrentIndicesFromTheState) {
    const IterationState state({5, 2, 7}, "11");
    // Each "e" takes the state's value at the same level, 5 and 2 here, while the last level keeps
    // its own range and ignores the state's 7.
    const IndexRange fromTemplate = IndexRange::fromTemplate(RtIdentifierTemplate::parse("Kz@e@e@1-3"), state);
    EXPECT_EQ(fromTemplate.from(), (Indices{5, 2, 1}));
    EXPECT_EQ(fromTemplate.to(), (Indices{5, 2, 3}));
    EXPECT_EQ(fromTemplate.text(), "11");
    // The "e" stands on level 3, but the state has only levels 0 to 2.
    EXPECT_THROW(IndexRange::fromTemplate(RtIdentifierTemplate::parse("Kz@1@1@1@e"), state), std::out_of_range);

    // Index 0 of an identifier is level 1 of the state, so the current index becomes 2. The number
    // stays absent although the state has 5.
    const IndexRange fromIdentifier =
        IndexRange::fromIdentifier(RtInternalIdentifier("Kz", {INDEX_CURRENT, 4}, NUMBER_NONE), state);
    EXPECT_EQ(fromIdentifier.from(), (Indices{NUMBER_NONE, 2, 4}));
    EXPECT_EQ(fromIdentifier.to(), fromIdentifier.from());
}

TEST(IndexRange, FirstStateOrItsSubstitute) {
    EXPECT_EQ(IndexRange({1, 2}, {1, 3}).firstState(), IterationState({1, 2}, ""));
    // This range is empty, yet the lower bounds are returned as a substitute, so a result does not
    // prove that a tuple exists.
    EXPECT_EQ(IndexRange({1, 3}, {1, 2}).firstState(), IterationState({1, 3}, ""));
    // A semantic level without texts has nothing to walk either; its placeholder is replaced by 1
    // and the text stays empty.
    EXPECT_EQ(IndexRange({1, INDEX_SEMANTIC_LEVEL}, {1, INDEX_SEMANTIC_LEVEL}).firstState(),
              IterationState({1, 1}, ""));
}
