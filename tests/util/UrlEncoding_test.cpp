#include "util/UrlEncoding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace tavo::util;

TEST(UrlEncoding, EncodesReservedAndNonAsciiBytes) {
    EXPECT_EQ(urlEncode("a b&c=d/\xC3\xA4\n%"), "a%20b%26c%3Dd%2F%C3%A4%0A%25");
    EXPECT_EQ(urlEncode("Kz-81_x.y~"), "Kz-81_x.y~");
    EXPECT_EQ(urlDecode("a%20b%26c%3Dd%2F%C3%A4%0A%25"), "a b&c=d/\xC3\xA4\n%");
    EXPECT_EQ(urlDecode("%41%6a"), "Aj");
    EXPECT_EQ(urlDecode("%4"), "\x04");
    EXPECT_THROW(urlDecode("%zz"), std::invalid_argument);
    EXPECT_THROW(urlDecode("abc%"), std::invalid_argument);
}

}  // namespace
