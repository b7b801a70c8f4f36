#include "util/TextScrambling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tavo::util;

TEST(TextScrambling, ScramblesReversibly) {
    for (const std::string text : {"", "a", "ab", "Passwort 123", "M\xC3\xBCller\x01\xFF"}) {
        const std::string scrambled = scrambleText(text);
        EXPECT_EQ(scrambled.size(), 2 * text.size());
        EXPECT_EQ(unscrambleText(scrambled), text);
    }
    EXPECT_NE(scrambleText("geheim"), "geheim");
    EXPECT_NE(scrambleText("aa").substr(0, 2), scrambleText("aa").substr(2, 2));
    EXPECT_EQ(unscrambleText("ABC"), "");
    EXPECT_EQ(unscrambleText("Az"), "");
}

}  // namespace
