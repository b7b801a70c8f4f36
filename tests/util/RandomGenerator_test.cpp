#include "util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using tavo::util::RandomGenerator;

constexpr const char* kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

TEST(RandomGenerator, DrawsWithinTheRange) {
    RandomGenerator generator(42);
    EXPECT_THROW(generator.nextInRange(5, 5), std::range_error);
    EXPECT_THROW(generator.nextInRange(6, 5), std::range_error);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(generator.nextInRange(5, 6), 5);
        const std::int32_t value = generator.nextInRange(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 3);
        EXPECT_GE(generator.nextInt(), 0);
    }
}

TEST(RandomGenerator, RepeatsForTheSameSeed) {
    RandomGenerator first(7), second(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(first.nextInt(), second.nextInt());
    EXPECT_EQ(first.randomString(12), second.randomString(12));
}

TEST(RandomGenerator, TextsKeepLengthAlphabetAndForbiddenWords) {
    RandomGenerator generator(1);
    for (int i = 0; i < 200; ++i) {
        const std::string text = generator.randomString(8, {"A", "12"});
        EXPECT_EQ(text.size(), 8u);
        EXPECT_EQ(text.find_first_not_of(kAlphabet), std::string::npos) << text;
        EXPECT_EQ(text.find('A'), std::string::npos) << text;
        EXPECT_EQ(text.find("12"), std::string::npos) << text;
    }
}

TEST(RandomGenerator, EndsForEmptyOrImpossibleTexts) {
    RandomGenerator generator(3);
    EXPECT_EQ(generator.randomString(0), "");
    std::set<std::string> everyCharacter;
    for (const char* c = kAlphabet; *c != '\0'; ++c) everyCharacter.insert(std::string(1, *c));
    EXPECT_THROW(generator.randomString(2, everyCharacter), std::range_error);
}

TEST(RandomGenerator, SeedsItselfWithoutASeed) {
    RandomGenerator generator;
    EXPECT_EQ(generator.randomString(3).size(), 3u);
}

}  // namespace
