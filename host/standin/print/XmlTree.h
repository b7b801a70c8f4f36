#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::standin::print {

/// One element of a page description as read, before the engine gives it a meaning. Text between elements
/// is dropped: the page description carries everything in attributes.
struct XmlNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    /// The line of the start tag, for messages.
    std::int32_t line = 0;

    /// The attribute's value; empty when it is missing.
    std::string attribute(const std::string& attributeName) const {
        const auto entry = attributes.find(attributeName);
        return entry == attributes.end() ? std::string() : entry->second;
    }
    bool has(const std::string& attributeName) const { return attributes.contains(attributeName); }
};

/// Nesting deeper than this is refused, so that a hostile description cannot exhaust the stack later.
inline constexpr std::int32_t kMaxXmlDepth = 64;

/// Reads a page description into its element tree. The reader loads no DTD, resolves no external entity and
/// opens nothing: a document type declaration is refused outright. Throws PrintFailure with
/// kPageDescriptionUnreadable and the parser's reason when the text is no well-formed XML.
XmlNode readXmlTree(std::string_view text);

}  // namespace tavo::standin::print
