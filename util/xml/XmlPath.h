#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::util::xml {

enum class XmlPathStepKind : std::uint8_t {
    Element = 0,
    Attribute = 1,
    Descendant = 2,  // any number of element levels, written as an empty step: "a//b"
};

/// One step of a path: of a requested pattern, or of the current position in a document.
struct XmlPathStep {
    static constexpr std::int32_t kAnyIndex = -1;

    std::string name;                // local name; empty for a descendant step
    std::int32_t index = kAnyIndex;  // 1-based position among equally named siblings
    XmlPathStepKind kind = XmlPathStepKind::Element;
};

using XmlPathSteps = std::vector<XmlPathStep>;

/// How a pattern relates to the current node of a document.
enum class XmlPathMatch : std::uint8_t {
    None = 0,
    Inside = 1,  // the current node lies inside a match
    Match = 2,
};

/// Parses "a/b[2]/@c" or "a//b" into steps. "/" and "" give none; a leading slash is ignored, and so
/// is text after the "]" of an index.
/// Throws boost::bad_lexical_cast when an index is not a number.
XmlPathSteps parsePathSteps(std::string_view path);

/// The steps as a text for messages: "/a[2]", "/@c", "//".
std::string pathStepsToString(const XmlPathSteps& steps);

/// Matches a pattern against the path of the current node (local names, with the node's position
/// among its equally named siblings, and a last attribute step when an attribute is looked at).
/// Namespaces take no part. Where a descendant step leaves choices, the strongest result wins.
XmlPathMatch matchPathSteps(const XmlPathSteps& pattern, const XmlPathSteps& path);

/// True when the pattern matches the current element, one of its attributes or something below it.
/// The reader skips every element for which no pattern it holds can.
bool canMatchAtOrBelow(const XmlPathSteps& pattern, const XmlPathSteps& path);

}  // namespace tavo::util::xml
