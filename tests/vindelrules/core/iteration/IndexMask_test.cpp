/*
 * Pins how a per-level selection mask answers queries, where the lenient isSet differs from the
 * stored bits. An empty mask selects everything, and the last level and those beyond count as
 * selected whatever their bits say, while isLastSet reports the last bit itself. Clearing is
 * strict and throws outside the mask.
 */
#include "vindelrules/core/iteration/IndexMask.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

TEST(IndexMask, EmptyMaskSelectsEveryLevel) {
    const IndexMask empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.hasBits());
    for (std::size_t level : {0u, 1u, 40u}) EXPECT_TRUE(empty.isSet(level)) << level;
    EXPECT_TRUE(empty.isLastSet());
}

TEST(IndexMask, LastLevelAndBeyondCountAsSelected) {
    IndexMask mask(3);  // bits 1 0 0
    mask.clear(1);
    // Clearing the last level changes isLastSet and equality, but isSet still answers true for it.
    mask.clear(2);
    EXPECT_TRUE(mask.hasBits());
    EXPECT_TRUE(mask.isSet(0));
    EXPECT_FALSE(mask.isSet(1));
    EXPECT_TRUE(mask.isSet(2)) << "the last level";
    EXPECT_TRUE(mask.isSet(7));
    EXPECT_FALSE(mask.isLastSet());
    EXPECT_THROW(mask.clear(3), std::out_of_range);
}

TEST(IndexMask, BitsBeyondOneWord) {
    IndexMask mask(40);
    // Level 33 lies past the first 32 bits; its neighbours 32 and 34 show that a single bit
    // changed.
    mask.clear(33);
    EXPECT_FALSE(mask.isSet(33));
    EXPECT_TRUE(mask.isSet(32));
    EXPECT_TRUE(mask.isSet(34));
    EXPECT_TRUE(mask.isLastSet());
    mask.clear(39);
    EXPECT_FALSE(mask.isLastSet());
}

TEST(IndexMask, EqualityComparesCountAndBits) {
    IndexMask three(3);
    EXPECT_EQ(three, IndexMask(3));
    EXPECT_FALSE(three == IndexMask(4)) << "different counts, although all common bits agree";
    // An empty mask and a fresh one-level mask differ, although both select everything.
    EXPECT_FALSE(IndexMask() == IndexMask(1));
    three.clear(0);
    EXPECT_FALSE(three == IndexMask(3));
    IndexMask copy;
    copy = three;
    EXPECT_EQ(copy, three);
}
