#include "host/standin/print/LineBreaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tavo::standin::print::breakLines;
using tavo::standin::print::FontMetrics;
using tavo::standin::print::kMillimetresPerPoint;

// Every character 1 mm wide at kSize, so that widths in the cases are counts of characters.
constexpr double kSize = 2.0 / kMillimetresPerPoint;

FontMetrics evenMetrics() {
    FontMetrics metrics;
    metrics.widths.fill(500);
    return metrics;
}

TEST(LineBreakingTest, BreaksAtBlanksAndCutsWordsTooLongForTheLine) {
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"", 10, {}},
        {"Umsatz Steuer", 13, {"Umsatz Steuer"}},  // fits exactly
        {"Umsatz Steuer", 12, {"Umsatz", "Steuer"}},
        {"  a   b  ", 10, {"a b"}},  // blanks fold and vanish at the ends
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij c", 4, {"ab", "abcd", "efgh", "ij c"}},
        {"abc", 0, {"a", "b", "c"}},  // a line always takes one character
        {"a\n\nb c", 10, {"a", "", "b c"}},
    };
    const FontMetrics metrics = evenMetrics();
    for (const auto& [text, width, lines] : kCases) {
        EXPECT_EQ(breakLines(text, metrics, kSize, width), lines) << text << " in " << width;
    }
}

TEST(LineBreakingTest, MeasuresByTheWidthOfEachCharacter) {
    FontMetrics metrics = evenMetrics();
    metrics.widths['W'] = 1500;
    EXPECT_DOUBLE_EQ(metrics.textWidth("aW", kSize), 4.0);
    EXPECT_EQ(breakLines("WW aa", metrics, kSize, 6), (std::vector<std::string>{"WW", "aa"}));
}

}  // namespace
