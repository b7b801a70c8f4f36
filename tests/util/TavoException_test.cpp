#include "util/TavoException.h"

#include <gtest/gtest.h>

using tavo::exception::TavoException;

TEST(TavoException, CarriesCodeAndMessage) {
    EXPECT_EQ(TavoException("x").resultCode(), 610001001);
    EXPECT_STREQ(TavoException(static_cast<const char*>(nullptr)).what(), "");
    const TavoException e(610001053, "Pfad");
    EXPECT_EQ(e.resultCode(), 610001053);
    EXPECT_EQ(e.message(), "Pfad");
}
