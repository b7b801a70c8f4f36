/*
 * Covers the nested walk over a repeated group and the variables inside it: for each group
 * instance, every variable runs through its lines before the next instance starts. The scope keeps
 * its own position, which next advances, skipToNextGroup moves on and applyIndexMask resets.
 * Exhaustion is reported by an identifier with an empty name, not by an exception.
 */
#include "vindelrules/core/iteration/IterationScope.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/vindelrules/core/iteration/FakeIterationContext.h"
#include "vindelrules/core/iteration/IndexMask.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

using namespace vindelrules_39_0;

namespace {

/// Group /F/G with instances 1 and 2, fields A and B with lines 1 to 3 in each.
RtIdentifierTemplate group(std::int32_t to = 2) {
    return RtIdentifierTemplateBuilder().setName("/F/G").setIndex(NUMBER_NONE).addIndex(1).addRange(1, to).build();
}

// Relative fields take their group index from the scope. Their own range of 1 to 9 on that level
// therefore does not multiply the walk, and three lines per group instance remain.
RtIdentifierTemplate field(const std::string& name) {
    return RtIdentifierTemplateBuilder()
        .setName(name)
        .setRelative(true)
        .setIndex(NUMBER_NONE)
        .addIndex(1)
        .addRange(1, 9)
        .addRange(1, 3)
        .build();
}

std::vector<std::string> rest(IterationScope& scope) {
    std::vector<std::string> walked;
    // Starts wherever the scope currently stands, so callers can advance first and then collect
    // what is left.
    for (RtInternalIdentifier id = scope.next(); !id.getName().empty(); id = scope.next()) {
        walked.push_back(id.getName() + std::to_string(id.getIndices()[1]) + "." + std::to_string(id.getIndices()[2]));
    }
    return walked;
}

}  // namespace

TEST(IterationScope, EachGroupInstanceWalksEveryVariableInTurn) {
    IterationScope scope(group(), {field("A"), field("B")}, IterationState());
    EXPECT_EQ(rest(scope), (std::vector<std::string>{"A1.1", "A1.2", "A1.3", "B1.1", "B1.2", "B1.3", "A2.1", "A2.2",
                                                     "A2.3", "B2.1", "B2.2", "B2.3"}));
    // Asking again after the end is allowed and gives the end marker once more.
    const RtInternalIdentifier end = scope.next();
    EXPECT_EQ(end.getNumber(), NUMBER_NONE);
    EXPECT_TRUE(end.getName().empty());
    // Counts the two group instances, not the twelve identifiers walked.
    EXPECT_EQ(scope.combinationCount(), 2);
    EXPECT_EQ(scope.variables().size(), 2u);
}

TEST(IterationScope, SkipLeavesTheRestOfAGroupInstance) {
    IterationScope scope(group(), {field("A"), field("B")}, IterationState());
    scope.next();
    // Leaves the remaining lines of A and all of B in instance 1, so the next identifier belongs
    // to instance 2.
    scope.skipToNextGroup();
    EXPECT_EQ(scope.next().getIndices()[1], 2);
}

TEST(IterationScope, CopiesWalkOnByThemselves) {
    std::optional<IterationScope> original(std::in_place, group(), std::vector{field("A")}, IterationState());
    original->next();
    original->next();
    IterationScope copy(*original);
    IterationScope assigned = copy;
    // Assigns over a scope that already has a position, to cover replacement as well as
    // construction.
    assigned = *original;
    // Destroyed before the copies are walked, so they cannot depend on the original's internals.
    original.reset();
    EXPECT_EQ(rest(copy), (std::vector<std::string>{"A1.3", "A2.1", "A2.2", "A2.3"}));
    EXPECT_EQ(rest(assigned), (std::vector<std::string>{"A1.3", "A2.1", "A2.2", "A2.3"}));
    // The source was already walked to its end, and the moved scope keeps that position.
    IterationScope moved = std::move(assigned);
    EXPECT_TRUE(moved.next().getName().empty());
}

TEST(IterationScope, IndexMaskNarrowsGroupsAndVariablesToTheData) {
    fakes::FakeIterationContext data;
    // Level 2 has a largest value of 1, which removes group instance 2. The relative field's lines
    // are limited by largestLine, so 2 remain of 3.
    data.largest = {NUMBER_NONE, 1, 1};
    data.largestLine = 2;
    IterationScope scope(group(), {field("A")}, IterationState());
    scope.next();
    scope.applyIndexMask(data, IndexMask());
    EXPECT_EQ(rest(scope), (std::vector<std::string>{"A1.1", "A1.2"})) << "restarted and narrowed";
}

TEST(IterationScope, NoGroupInstanceGivesTheEndMarker) {
    // The group range from 1 to 0 is empty, so the field is never reached although it has lines. A
    // group without any variables ends just as early.
    IterationScope scope(group(0), {field("A")}, IterationState());
    EXPECT_TRUE(scope.next().getName().empty());
    EXPECT_EQ(scope.combinationCount(), 0);
    EXPECT_TRUE(IterationScope(group(), {}, IterationState()).next().getName().empty());
}
