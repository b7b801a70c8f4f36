/*
 * Pins down how path text becomes steps, how a pattern of steps compares with the path of the
 * current node, and how pattern trees are built. Parsing is checked by printing the steps again,
 * and matching uses parsed text on both sides, so a fault in the parser shows up in both tests.
 * The tree test follows one node through several copies.
 */
#include "util/xml/XmlPath.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <string>

#include "util/xml/XmlPathTree.h"

using tavo::util::xml::matchPathSteps;
using tavo::util::xml::parsePathSteps;
using tavo::util::xml::pathStepsToString;
using tavo::util::xml::XmlPathMatch;
using tavo::util::xml::XmlPathTree;

// An empty step prints as "//" in front of the next "/name", so "a//b" comes back as "/a///b".
// Text after a closing bracket is dropped, as the "x" in "a[2]x", while a bracket that is never
// closed stays part of the name.
TEST(XmlPath, ParsesAndPrintsSteps) {
    const struct {
        const char* path;
        const char* steps;
    } kCases[] = {
        {"/", ""},
        {"", ""},
        {"a/b", "/a/b"},
        {"/a/b/", "/a/b"},
        {"a//b", "/a///b"},
        {"//b", "///b"},
        {"a[2]x/@id", "/a[2]/@id"},
        {"a[/b", "/a[/b"},
    };
    for (const auto& [path, steps] : kCases) EXPECT_EQ(pathStepsToString(parsePathSteps(path)), steps) << path;
    // A closed index that is no number raises out of the parser instead of becoming part of the
    // name.
    EXPECT_THROW(parsePathSteps("a[one]"), boost::bad_lexical_cast);
}

// Inside means that the pattern matches an ancestor of the current node: "a" against a[1]/b[3]. A
// pattern longer than the path gives None, a step without an index accepts any index, and "//" may
// also span zero levels, as "a//c" on a[1]/c[1] shows. An attribute step never equals an element
// step of the same name.
TEST(XmlPath, MatchesPatternsAgainstTheCurrentPath) {
    const struct {
        const char* pattern;
        const char* path;
        XmlPathMatch expected;
    } kCases[] = {
        {"a/b", "a[1]/b[3]", XmlPathMatch::Match},   {"a/b[3]", "a[1]/b[3]", XmlPathMatch::Match},
        {"a/b[2]", "a[1]/b[3]", XmlPathMatch::None}, {"a", "a[1]/b[3]", XmlPathMatch::Inside},
        {"a/b/c", "a[1]/b[1]", XmlPathMatch::None},  {"a/@x", "a[1]/@x", XmlPathMatch::Match},
        {"a/x", "a[1]/@x", XmlPathMatch::None},      {"a//c", "a[1]/b[1]/b[2]/c[1]", XmlPathMatch::Match},
        {"a//c", "a[1]/c[1]", XmlPathMatch::Match},  {"//c", "a[1]/c[1]/d[1]", XmlPathMatch::Inside},
        {"a//c", "a[1]/b[1]", XmlPathMatch::None},
    };
    for (const auto& [pattern, path, expected] : kCases) {
        EXPECT_EQ(matchPathSteps(parsePathSteps(pattern), parsePathSteps(path)), expected) << pattern << " " << path;
    }
}

TEST(XmlPathTree, ChildrenAreCopiedWhenAdded) {
    XmlPathTree block("Block", 3);
    EXPECT_EQ(block.addChild(XmlPathTree("Ticket", XmlPathTree::kNoLimit)), 0u);
    XmlPathTree root;
    EXPECT_EQ(root.add(block), 0u);
    // Added after the copy was taken, so root still sees one child below Block, while the later
    // rootOf(block) sees two.
    block.addChild(XmlPathTree("Later", XmlPathTree::kNoLimit));
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.path(), "/");
    EXPECT_EQ(root.children()[0].limit(), 3);
    EXPECT_EQ(root.children()[0].children().size(), 1u);

    const XmlPathTree wrapped = XmlPathTree::rootOf(block);
    EXPECT_EQ(wrapped.path(), "/");
    EXPECT_EQ(wrapped.children()[0].children().size(), 2u);
    // A path given without a limit makes a root holding one unlimited child, not a node with that
    // path. Tests that need a limit therefore call rootOf themselves.
    EXPECT_EQ(XmlPathTree("a/b").children()[0].limit(), XmlPathTree::kNoLimit);
}
