/*
 * Pins down how two result codes merge into one and which codes let a pipeline go on. Here
 * 610001003 stands for hints and 610001002 for errors.
 */
#include "comp/tavoqor2/pipeline/ResultCodes.h"

#include <gtest/gtest.h>

namespace tavo::qor2 {
namespace {

TEST(ResultCodes, FailureBeatsErrorsBeatHintsBeatNothingAndTheFirstFailureStays) {
    struct Case {
        std::int32_t soFar, next, merged;
    };
    // The order of the arguments matters for two failures only: 610001865 followed by 610001867
    // keeps the first. An error wins over a hint from either side.
    const Case kCases[] = {
        {0, 610001003, 610001003},         {610001003, 0, 610001003},
        {610001003, 610001002, 610001002}, {610001002, 610001003, 610001002},
        {610001002, 610001865, 610001865}, {610001865, 610001867, 610001865},
        {610001865, 0, 610001865},         {0, 0, 0},
        {610001002, 0, 610001002},
    };
    for (const auto& [soFar, next, merged] : kCases)
        EXPECT_EQ(combineResultCodes(soFar, next), merged) << soFar << " + " << next;
}

TEST(ResultCodes, OnlyNothingErrorsAndHintsLetProcessingGoOn) {
    EXPECT_TRUE(isSuccessCode(0));
    EXPECT_TRUE(isSuccessCode(610001002));
    EXPECT_TRUE(isSuccessCode(610001003));
    // Directly next to the two accepted codes and still a failure, so acceptance goes by exact
    // codes and not by a range.
    EXPECT_FALSE(isSuccessCode(610001001));
    EXPECT_FALSE(isSuccessCode(610301106));
    EXPECT_FALSE(isSuccessCode(-1));
}

}  // namespace
}  // namespace tavo::qor2
