/*
 * Pins the sort order of external identifiers and checks that copies, including those made through
 * the interface, keep name, indices and number. The order tests compare neighbours in an ascending
 * list, while the copy test changes the original afterwards to show that the clone does not
 * follow.
 */
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <set>

using namespace vindelrules_39_0;

TEST(RtExternalIdentifier, OrdersByNameTextThenNumberThenIndices) {
    // Data sets list their values in this order, so it shows in every result.
    const std::vector<RtExternalIdentifier> kAscending = {
        {"/A", {1}, NUMBER_NONE}, {"/A", {1, 1}, NUMBER_NONE}, {"/A", {2}, NUMBER_NONE},
        {"/A", {1}, 1},           {"/AA", {1}, NUMBER_NONE},   {"/B", {1}, NUMBER_NONE},
    };
    // Both directions are checked, so two neighbours that merely compare as equivalent would fail.
    for (std::size_t i = 0; i + 1 < kAscending.size(); ++i) {
        EXPECT_TRUE(kAscending[i] < kAscending[i + 1]) << i;
        EXPECT_FALSE(kAscending[i + 1] < kAscending[i]) << i;
        EXPECT_FALSE(kAscending[i] == kAscending[i + 1]) << i;
    }
}

TEST(RtExternalIdentifier, CopiesAndClonesKeepAllFields) {
    RtExternalIdentifier original("/A/B", 1, 3, 7);
    const std::unique_ptr<IIdentifier> clone = original.clone();
    // Built from the interface type, so the fields must survive a round trip through IIdentifier.
    const RtExternalIdentifier fromInterface(*clone);
    EXPECT_EQ(fromInterface, original);
    EXPECT_EQ(fromInterface.getIndices(), (Indices{1, 3}));
    EXPECT_EQ(fromInterface.getNumber(), 7);

    original.setNumber(NUMBER_NONE);
    original.setIndices({2});
    EXPECT_EQ(clone->getNumber(), 7) << "a clone is independent of its original";
    EXPECT_EQ(original, RtExternalIdentifier("/A/B", {2}, NUMBER_NONE));
}
