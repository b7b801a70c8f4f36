#include "util/Md5.h"

#include <gtest/gtest.h>

#include <string>

#include "util/Convert.h"

namespace {

using tavo::digest::MD5;

std::string hex(const MD5::Digest& digest) {
    std::string text;
    for (const unsigned char byte : digest) text += tavo::util::toHexString(byte, false);
    return text;
}

std::string md5Of(const std::string& text) {
    return hex(MD5().update(text.data(), 0, text.size()));
}

TEST(Md5, GivesTheDigestsOfTheStandard) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case kCases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : kCases) EXPECT_EQ(md5Of(text), digest) << text;
    EXPECT_EQ(hex(MD5().digest()), "d41d8cd98f00b204e9800998ecf8427e");
}

// Every digest is that of exactly the bytes appended so far, however they were split.
TEST(Md5, DigestsTheWholeStreamAfterEveryUpdate) {
    const std::string text = "xxabcdefghijklmnopqrstuvwxyz";
    MD5 md5;
    md5.update(text.data(), 2, 10);
    md5.digest();
    EXPECT_EQ(hex(md5.update(text.data(), 12, 16)), "c3fcd3d76192e4007dfb496cca67e13b");
    EXPECT_EQ(hex(md5.digest()), "c3fcd3d76192e4007dfb496cca67e13b");
}

TEST(Md5, ComparesDigests) {
    MD5 a, b;
    EXPECT_EQ(a.compare(b), 0);
    a.update("abc", 0, 3);  // 90 01 ...
    b.update("a", 0, 1);    // 0c c1 ...
    EXPECT_EQ(a.compare(b), 1);
    EXPECT_EQ(b.compare(a), -1);
    b.update("bc", 0, 2);
    EXPECT_EQ(a.compare(b), 0);
}

}  // namespace
