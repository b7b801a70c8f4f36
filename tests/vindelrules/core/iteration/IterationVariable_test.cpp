/*
 * Covers a single iteration variable, which combines a template or identifier with an iteration
 * state into a range and hands out cursors that yield concrete identifiers. The tests narrow that
 * range to the extent of the data and then ask whether the variable lies outside the relevant
 * identifiers of a partial validation. A fake context supplies the largest indices, the relevant
 * identifiers and those that cannot be evaluated, and several tests change it between calls to
 * isolate one condition.
 */
#include "vindelrules/core/iteration/IterationVariable.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/core/iteration/FakeIterationContext.h"
#include "vindelrules/core/iteration/IndexMask.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

using namespace vindelrules_39_0;

namespace {

/// Field Kz of a form with a repeated group: levels number, form, group (1-9), line (1-9).
RtIdentifierTemplate kzTemplate(bool relative) {
    return RtIdentifierTemplateBuilder()
        .setName("Kz")
        .setRelative(relative)
        .setIndex(NUMBER_NONE)
        .addIndex(1)
        .addRange(1, 9)
        .addRange(1, 9)
        .build();
}

// The position lives in the cursor, so a constant variable can be walked repeatedly.
std::vector<RtInternalIdentifier> walk(const IterationVariable& variable) {
    std::vector<RtInternalIdentifier> identifiers;
    for (IterationCursor cursor = variable.cursor(); cursor.hasNext();) identifiers.push_back(cursor.next());
    return identifiers;
}

RtInternalIdentifier kz(std::int32_t group, std::int32_t line) {
    return RtInternalIdentifier("Kz", {1, group, line}, NUMBER_NONE);
}

}  // namespace

TEST(IterationVariable, WalksTheInstancesOfItsTemplate) {
    const IterationVariable variable(RtIdentifierTemplate::parse("Kz@-2@1@e@1-2->t"), IterationState({-2, 1, 3}, ""));
    EXPECT_EQ(walk(variable), (std::vector<RtInternalIdentifier>{kz(3, 1), kz(3, 2)}));
    // The full walk above does not move the variable: its current identifier is still the first
    // one.
    EXPECT_EQ(variable.currentIdentifier(), kz(3, 1));
    EXPECT_EQ(variable.currentIdentifier().getText(), "t");
    EXPECT_EQ(variable.combinationCount(), 2);
    EXPECT_EQ(variable.levelCount(), 4u);
    EXPECT_FALSE(variable.isRelative());
    // A level repeats if its range holds more than one value. Level 2 was fixed by the state, and
    // level 4 lies past the end and answers false without throwing.
    EXPECT_TRUE(variable.isRepeatLevel(3));
    EXPECT_FALSE(variable.isRepeatLevel(2));
    EXPECT_FALSE(variable.isRepeatLevel(4));
    EXPECT_FALSE(variable.hasMoreNumbers());
}

TEST(IterationVariable, SemanticIndexIsResolvedWithTheVariablesState) {
    const IterationState state({-2, 4}, "");
    // The part after "#" names the field that supplies the semantic index. Its own "e" stands on
    // level 1 and takes the 4 from the state.
    const IterationVariable variable(RtIdentifierTemplate::parse("Kz@-2@1@-4@1-2#Nr@-2@e@1"), state);
    const std::vector<RtInternalIdentifier> identifiers = walk(variable);
    ASSERT_EQ(identifiers.size(), 2u);
    // Each identifier must carry the resolved index field, not just the first.
    for (const RtInternalIdentifier& identifier : identifiers) {
        const RtInternalIdentifier* indexField = identifier.getSemanticIndexSpec().getIdentifier();
        ASSERT_NE(indexField, nullptr);
        EXPECT_EQ(*indexField, RtInternalIdentifier("Nr", {4, 1}, NUMBER_NONE));
    }

    const IterationVariable fromIdentifier(
        RtInternalIdentifier("Kz", {1, INDEX_SEMANTIC, 1}, NUMBER_NONE, "", SemanticIndexSpec("11")), state);
    // A variable built from an identifier counts as relative.
    EXPECT_TRUE(fromIdentifier.isRelative());
    EXPECT_EQ(fromIdentifier.currentIdentifier().getSemanticIndexSpec().getText(), "11");
}

TEST(IterationVariable, CurrentIdentifierOfAnEmptyRangeFails) {
    const IterationVariable empty(RtIdentifierTemplate::parse("Kz@-2@1@3-1"), IterationState());
    EXPECT_TRUE(walk(empty).empty());
    // Unlike a range's firstState, this gives no substitute when there is nothing to walk.
    EXPECT_THROW(empty.currentIdentifier(), std::runtime_error);
}

TEST(IterationVariable, IndexMaskNarrowsSelectedLevelsToTheData) {
    fakes::FakeIterationContext data;
    data.largest = {NUMBER_NONE, 1, 3, 4};
    data.largestLine = 2;

    IterationVariable relative(kzTemplate(true), IterationState());
    EXPECT_TRUE(relative.applyIndexMask(data, IndexMask(), 0));
    EXPECT_EQ(relative.range().to(), (Indices{NUMBER_NONE, 1, 3, 2})) << "the line to the largest line";
    // The result reports a change, so repeating the call with the same data returns false.
    EXPECT_FALSE(relative.applyIndexMask(data, IndexMask(), 0)) << "nothing left to narrow";

    IterationVariable absolute(kzTemplate(false), IterationState());
    EXPECT_TRUE(absolute.applyIndexMask(data, IndexMask(), 0));
    // An absolute variable takes the limit of its last level from largestIndex, which gives 4
    // instead of 2.
    EXPECT_EQ(absolute.range().to(), (Indices{NUMBER_NONE, 1, 3, 4}));

    IndexMask groupPinned(4);
    // A cleared bit exempts the group level from narrowing, so it keeps 9 while the line still
    // shrinks to 2.
    groupPinned.clear(2);
    IterationVariable partial(kzTemplate(true), IterationState());
    EXPECT_TRUE(partial.applyIndexMask(data, groupPinned, 0));
    EXPECT_EQ(partial.range().to(), (Indices{NUMBER_NONE, 1, 9, 2}));

    IterationVariable fromLevelThree(kzTemplate(false), IterationState());
    // The last argument is the first level to narrow; starting at 3 leaves the group at 9.
    EXPECT_TRUE(fromLevelThree.applyIndexMask(data, IndexMask(), 3));
    EXPECT_EQ(fromLevelThree.range().to(), (Indices{NUMBER_NONE, 1, 9, 4}));

    IterationVariable first(RtIdentifierTemplate::parse("Kz@1-5@1"), IterationState());
    // Level 0 is the number, so the range 1 to 5 shrinks to 1 to 2 and still has more than one
    // number.
    data.largest[0] = 2;
    EXPECT_TRUE(first.narrowFirstLevel(data));
    EXPECT_TRUE(first.hasMoreNumbers());
    // Pinning sets both bounds of level 0, which leaves one identifier with number 2.
    first.pin(0, 2);
    EXPECT_EQ(walk(first), (std::vector<RtInternalIdentifier>{RtInternalIdentifier("Kz", {1}, 2)}));
}

TEST(IterationVariable, RestrictionOfAPartialValidation) {
    fakes::FakeIterationContext data;
    const IterationVariable lines(kzTemplate(true), IterationState());
    EXPECT_TRUE(lines.isOutsideRestriction(data, false)) << "no relevant identifier of this name";

    // The zeros are wildcards, so this entry covers every group and line that the variable walks.
    data.relevant["Kz"] = {RtInternalIdentifier("Kz", {1, 0, 0}, 0)};
    EXPECT_FALSE(lines.isOutsideRestriction(data, false));
    data.notEvaluable.insert(kz(1, 1));
    EXPECT_TRUE(lines.isOutsideRestriction(data, false)) << "its current identifier is not evaluable";
    // Cleared so that the next result depends on the relevant identifiers alone.
    data.notEvaluable.clear();

    // Group 2 alone is relevant, but the variable walks groups 1 to 9 and would leave what is
    // covered.
    data.relevant["Kz"] = {RtInternalIdentifier("Kz", {1, 2, 0}, 0)};
    EXPECT_TRUE(lines.isOutsideRestriction(data, false)) << "one group instance of a repeated level";
    // With the group fixed at 2, the same entry covers the variable completely.
    const IterationVariable pinned(RtIdentifierTemplate::parse("Kz@-2@1@2@1-9"), IterationState());
    EXPECT_FALSE(pinned.isOutsideRestriction(data, false)) << "the level does not repeat here";
}

TEST(IterationVariable, UndeterminedWhenTheSemanticIndexFieldIsOutside) {
    fakes::FakeIterationContext data;
    // Kz itself is relevant throughout, so the outcomes below depend on the index field.
    data.relevant["Kz"] = {RtInternalIdentifier("Kz", {1, 0}, 0)};
    const IterationVariable plain(RtIdentifierTemplate::parse("Kz@-2@1@1"), IterationState());
    EXPECT_FALSE(plain.isUndetermined(data, false));

    const IterationVariable semantic(RtIdentifierTemplate::parse("Kz@-2@1@1#Nr@-2@1@1"), IterationState());
    EXPECT_TRUE(semantic.isUndetermined(data, false));
    // Once Nr {1, 1} is relevant too, the semantic index can be determined.
    data.relevant["Nr"] = {RtInternalIdentifier("Nr", {1, 1}, NUMBER_NONE)};
    EXPECT_FALSE(semantic.isUndetermined(data, false));
}
