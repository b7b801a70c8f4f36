#include "util/xml/XmlPathProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tavo::util::xml::parsePathSteps;
using tavo::util::xml::XmlPathMatch;
using tavo::util::xml::XmlPathProgress;
using tavo::util::xml::XmlPathStep;
using tavo::util::xml::XmlPathStepKind;
using tavo::util::xml::XmlPathSteps;

namespace {

// One letter per pattern: Match, Inside or None.
std::string answers(const XmlPathProgress& progress, std::size_t count, const XmlPathSteps& path) {
    std::string text;
    for (std::size_t p = 0; p < count; ++p) {
        const XmlPathMatch match = progress.match(p, path);
        text += match == XmlPathMatch::Match ? 'M' : match == XmlPathMatch::Inside ? 'I' : 'N';
    }
    return text;
}

}  // namespace

TEST(XmlPathProgress, FollowsPatternsDownAndBackUp) {
    const XmlPathSteps kPatterns[] = {parsePathSteps("a/b"), parsePathSteps("a//c"), parsePathSteps("a//"),
                                      parsePathSteps("//@id"), parsePathSteps("a/b[1]")};
    const struct {
        const char* step;  // "-" leaves the node entered last
        std::int32_t index;
        const char* expected;
    } kWalk[] = {
        {"a", 1, "NNNNN"}, {"b", 2, "MNMNN"}, {"c", 1, "IMMNN"},   {"@id", 0, "IIMMN"},
        {"-", 0, "IMMNN"}, {"-", 0, "MNMNN"}, {"-", 0, "NNNNN"},   {"b", 1, "MNMNM"},
        {"-", 0, "NNNNN"}, {"-", 0, "NNNNN"}, {"@id", 0, "NNNMN"},
    };
    std::vector<const XmlPathSteps*> patterns;
    for (const XmlPathSteps& pattern : kPatterns) patterns.push_back(&pattern);
    XmlPathProgress progress(patterns);
    XmlPathSteps path;
    EXPECT_EQ(answers(progress, patterns.size(), path), "NNNNN");
    for (const auto& [step, index, expected] : kWalk) {
        const std::string name(step);
        if (name == "-") {
            path.pop_back();
            progress.pop();
        } else if (name.starts_with('@')) {
            path.push_back({name.substr(1), XmlPathStep::kAnyIndex, XmlPathStepKind::Attribute});
            progress.push(path);
        } else {
            path.push_back({name, index, XmlPathStepKind::Element});
            progress.push(path);
        }
        EXPECT_EQ(answers(progress, patterns.size(), path), expected)
            << "after " << step << " at depth " << path.size();
    }
}

TEST(XmlPathProgress, TellsWhetherAnyPatternCanStillMatch) {
    const XmlPathSteps ab = parsePathSteps("a/b");
    const XmlPathSteps x = parsePathSteps("x");
    XmlPathProgress progress({&ab, &x});
    XmlPathSteps path;
    EXPECT_TRUE(progress.anyViable(path));
    const struct {
        const char* name;
        bool viable;
    } kPath[] = {{"a", true}, {"b", true}, {"c", false}};
    for (const auto& [name, viable] : kPath) {
        path.push_back({name, 1, XmlPathStepKind::Element});
        progress.push(path);
        EXPECT_EQ(progress.anyViable(path), viable) << name;
    }
    path = {{"y", 1, XmlPathStepKind::Element}};
    XmlPathProgress fresh({&ab, &x});
    fresh.push(path);
    EXPECT_FALSE(fresh.anyViable(path));
}

// Long patterns take other ways than short ones, and must answer alike.
TEST(XmlPathProgress, AnswersVeryLongPatterns) {
    const XmlPathStep a{"a", XmlPathStep::kAnyIndex, XmlPathStepKind::Element};
    const XmlPathSteps plain(70, a);
    XmlPathSteps withDescendant{a, {"", XmlPathStep::kAnyIndex, XmlPathStepKind::Descendant}};
    withDescendant.insert(withDescendant.end(), 63, a);
    XmlPathProgress progress({&plain, &withDescendant});
    XmlPathSteps path;
    for (std::size_t depth = 1; depth <= 71; ++depth) {
        path.push_back({"a", 1, XmlPathStepKind::Element});
        progress.push(path);
        const XmlPathMatch plainExpected = depth < 70    ? XmlPathMatch::None
                                           : depth == 70 ? XmlPathMatch::Match
                                                         : XmlPathMatch::Inside;
        EXPECT_EQ(progress.match(0, path), plainExpected) << depth;
        EXPECT_EQ(progress.match(1, path), depth < 64 ? XmlPathMatch::None : XmlPathMatch::Match) << depth;
        EXPECT_TRUE(progress.anyViable(path)) << depth;
    }
    path.push_back({"b", 1, XmlPathStepKind::Element});
    progress.push(path);
    EXPECT_EQ(progress.match(0, path), XmlPathMatch::Inside);
    EXPECT_EQ(progress.match(1, path), XmlPathMatch::Inside);
}
