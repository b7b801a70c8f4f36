/*
 * Tests how identifiers made of a path name and a list of indices compare and copy. The name
 * decides first, then the indices one by one.
 */
#include "vindelrules/xml/QXMLIdentifierImpl.h"

#include <gtest/gtest.h>

#include "vindelrules/core/identifiers/RtExternalIdentifier.h"

using namespace vindelrules_39_0;

namespace {

TEST(QXMLIdentifierImpl, OrdersByNameThenIndicesOverTheirCommonLength) {
    const QXMLIdentifierImpl a12("/A/B", {1, 2});
    struct Fall {
        QXMLIdentifierImpl links;
        QXMLIdentifierImpl rechts;
        bool kleiner;
        bool groesser;
    };
    // The comparison ends with the shorter list, so [1,2] is neither less nor greater than [1] or
    // [1,2,0]. Equality still tells [1,2] from [1], so "neither is less" does not mean "equal"
    // here.
    const Fall faelle[] = {
        {a12, QXMLIdentifierImpl("/A/C", {1, 1}), true, false},
        {a12, QXMLIdentifierImpl("/A/B", {1, 3}), true, false},
        {a12, QXMLIdentifierImpl("/A/B", {2, 1}), true, false},
        {a12, QXMLIdentifierImpl("/A/B", {1, 2}), false, false},
        {a12, QXMLIdentifierImpl("/A/B", {1}), false, false},
        {a12, QXMLIdentifierImpl("/A/B", {1, 2, 0}), false, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.links < fall.rechts, fall.kleiner) << fall.rechts.getName();
        EXPECT_EQ(fall.rechts < fall.links, fall.groesser) << fall.rechts.getName();
    }
    EXPECT_TRUE(a12 == QXMLIdentifierImpl("/A/B", {1, 2}));
    EXPECT_FALSE(a12 == QXMLIdentifierImpl("/A/B", {1}));
}

TEST(QXMLIdentifierImpl, CopiesNameAndIndicesAndHasNoNumber) {
    // The source carries number 7, but the copy keeps only name and indices and reports
    // NUMBER_NONE.
    const QXMLIdentifierImpl kopie(RtExternalIdentifier("/A/B", {1, 2}, 7));
    EXPECT_EQ(kopie.getName(), "/A/B");
    EXPECT_EQ(kopie.getIndices(), (Indices{1, 2}));
    EXPECT_EQ(kopie.getNumber(), NUMBER_NONE);
    const auto klon = kopie.clone();
    EXPECT_EQ(klon->getName(), "/A/B");
    EXPECT_EQ(klon->getIndices(), (Indices{1, 2}));
}

}  // namespace
