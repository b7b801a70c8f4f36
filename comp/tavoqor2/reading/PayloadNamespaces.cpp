/*
 * Finds the root start tag by scanning characters and inserts the missing namespace declarations
 * straight after the element name. rootStart gives the position, ownPrefixes collects what the tag
 * binds already, and withNamespaces writes the difference; the other characters of the payload are
 * copied as they are.
 */
#include "comp/tavoqor2/reading/PayloadNamespaces.h"

#include <set>

#include "vindelrules/model/XmlEscape.h"

namespace tavo::qor2 {

namespace {

constexpr std::string_view kSpace = " \t\r\n";

bool isSpace(char c) {
    return kSpace.find(c) != std::string_view::npos;
}

// Where the root element's start tag begins: after the comments and processing instructions before
// it; npos when something else comes first that is markup.
std::size_t rootStart(std::string_view payload) {
    std::size_t position = 0;
    while ((position = payload.find('<', position)) != std::string_view::npos) {
        const std::string_view rest = payload.substr(position);
        std::size_t end = std::string_view::npos;
        if (rest.starts_with("<!--")) {
            // The search starts behind the four opening characters, so the dashes of "<!-->" do
            // not serve as the end of the comment too.
            end = payload.find("-->", position + 4);
            if (end != std::string_view::npos) end += 3;
        } else if (rest.starts_with("<?")) {
            end = payload.find("?>", position + 2);
            if (end != std::string_view::npos) end += 2;
        } else if (rest.starts_with("<!") || rest.starts_with("</")) {
            // A declaration such as a DOCTYPE, a CDATA section or an end tag ahead of the root
            // ends the search, and the payload stays unchanged.
            return std::string_view::npos;
        } else {
            return position;
        }
        if (end == std::string_view::npos) return end;
        position = end;
    }
    return position;
}

// The prefixes that the start tag from `position` (just after the element name) binds; "" for the
// default namespace.
std::set<std::string, std::less<>> ownPrefixes(std::string_view payload, std::size_t position) {
    std::set<std::string, std::less<>> prefixes;
    while (true) {
        while (position < payload.size() && isSpace(payload[position])) ++position;
        if (position >= payload.size() || payload[position] == '>' || payload[position] == '/') break;
        const std::size_t nameStart = position;
        while (position < payload.size() && payload[position] != '=' && !isSpace(payload[position])) ++position;
        const std::string_view name = payload.substr(nameStart, position - nameStart);
        const std::size_t open = payload.find_first_of("\"'", position);
        if (open == std::string_view::npos) break;
        // The value ends at the same kind of quote that opened it, so a ">" or the other quote
        // inside it does not end the tag early.
        const std::size_t close = payload.find(payload[open], open + 1);
        if (close == std::string_view::npos) break;
        // The name alone counts: a root with an empty xmlns also keeps its own default namespace.
        if (name == "xmlns") prefixes.emplace();
        if (name.starts_with("xmlns:")) prefixes.emplace(name.substr(6));
        position = close + 1;
    }
    return prefixes;
}

}  // namespace

std::string withNamespaces(std::string_view payload, const util::xml::XmlNamespaceMap& inScope) {
    const std::size_t start = inScope.empty() ? std::string_view::npos : rootStart(payload);
    if (start == std::string_view::npos) return std::string(payload);
    std::size_t nameEnd = start + 1;
    // Stopping at "/" too puts the text inside an empty element's tag: "<b/>" becomes "<b
    // xmlns:a="urn:x"/>".
    while (nameEnd < payload.size() && !isSpace(payload[nameEnd]) && payload[nameEnd] != '/' && payload[nameEnd] != '>')
        ++nameEnd;
    const std::set<std::string, std::less<>> own = ownPrefixes(payload, nameEnd);

    std::string declarations;
    for (const auto& [prefix, uri] : inScope) {
        // Declaring a prefix twice in one tag would make the XML ill-formed, and the inner binding
        // has to win.
        if (own.contains(prefix)) continue;
        declarations += prefix.empty() ? " xmlns=\"" : " xmlns:" + prefix + "=\"";
        declarations += vindelrules_39_0::xmlEscape(uri) + "\"";
    }
    std::string text(payload.substr(0, nameEnd));
    text += declarations;
    text += payload.substr(nameEnd);
    return text;
}

}  // namespace tavo::qor2
