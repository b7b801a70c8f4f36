#include "util/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using tavo::util::Version;
using Parts = std::vector<std::int16_t>;

TEST(Version, ParsesRunsOfDigits) {
    struct Case {
        const char* text;
        Parts parts;
        bool valid;
    };
    const Case kCases[] = {
        {"33.2.4.0", {33, 2, 4, 0}, true},       {"33, 2, 4, 0", {33, 2, 4, 0}, true},
        {"R33-2-4-0", {33, 2, 4, 0}, true},      {"1.2", {1, 2, 0, 0}, false},
        {"1.2.3.4.5", {1, 2, 3, 4, 5}, true},    {"1.40000.3.4", {1, 0, 0, 0}, false},
        {"1.2.3.32767", {1, 2, 3, 32767}, true}, {"", {0, 0, 0, 0}, false},
    };
    for (const auto& [text, parts, valid] : kCases) {
        const Version version(text);
        EXPECT_EQ(version.parts(), parts) << text;
        EXPECT_EQ(version.isValid(), valid) << text;
    }
}

TEST(Version, ComparesTheFirstFourParts) {
    EXPECT_EQ(Version("33.2.4.0"), Version("33, 2, 4, 0"));
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4"));
    EXPECT_GT(Version("33.2.4.0"), Version("33.2.3.9"));
    EXPECT_LT(Version("9.0.0.0"), Version("10.0.0.0"));
    EXPECT_LE(Version("1.0.0.0"), Version(1, 0, 0, 0));
    EXPECT_NE(Version("1.0.0.1"), Version(1, 0, 0, 0));
    EXPECT_EQ(Version("1.0.0.1").compare(Version("1.0.0.2")), -1);
}

TEST(Version, WritesCommaSeparatedParts) {
    EXPECT_EQ(Version("33.2.4.0").toString(), "33, 2, 4, 0");
    EXPECT_EQ(Version("1.2").toString(), "1, 2, 0, 0");
    EXPECT_EQ(Version().toString(), "");
    std::ostringstream out;
    out << Version(2020, 11, 8, 4);
    EXPECT_EQ(out.str(), "2020, 11, 8, 4");
}

TEST(Version, ConstructionAndSetters) {
    Version version;
    EXPECT_FALSE(version.isValid());
    version.setMajor(1);
    version.setMinor(2);
    version.setThird(3);
    version.setFourth(4);
    EXPECT_EQ(version, Version("1.2.3.4"));
    EXPECT_FALSE(Version(1, 2, 3, 4).isValid());
    Version copy = version;
    copy.setMajor(9);
    EXPECT_EQ(version.parts()[0], 1);
    EXPECT_TRUE(version.parse("5.6.7.8"));
    EXPECT_EQ(version.toString(), "5, 6, 7, 8");
}

TEST(Version, VersionsOfThisBuild) {
    EXPECT_EQ(tavo::util::interfaceVersionString(), "33.0.0.0");
    EXPECT_EQ(tavo::util::fileVersion()->toString(), "2020, 11, 8, 4");
    EXPECT_EQ(tavo::util::productVersion()->toString(), "33, 2, 4, 0");
    EXPECT_TRUE(tavo::util::productVersion()->isValid());
}

}  // namespace
