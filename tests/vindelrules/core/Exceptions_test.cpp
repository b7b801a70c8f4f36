#include "vindelrules/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

TEST(VindelRulesException, KeepsDataTypeAndMessage) {
    try {
        throw ValidatorException("UStVA", "2021", "UStVA_2021", "Bedingung fehlt");
    } catch (const VindelRulesException& e) {
        EXPECT_EQ(e.getMessage(), "Bedingung fehlt");
        EXPECT_EQ(e.jahrOderVersion(), "2021");
        EXPECT_EQ(e.datenart(), "UStVA_2021");
    }
}
