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

TEST(DivisionByZero, CarriesTheMessageOfAnotherStandardException) {
    const std::out_of_range cause("Nenner ist 0");
    const DivisionByZero error(cause);
    EXPECT_STREQ(error.what(), "Nenner ist 0");
    const std::runtime_error& base = error;
    EXPECT_STREQ(base.what(), "Nenner ist 0");
}
