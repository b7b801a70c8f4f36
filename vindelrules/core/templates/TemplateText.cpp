// Reading template text, the form in which message placeholders and semantic indices name templates.

#include <array>
#include <boost/lexical_cast.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::string_view kSemanticSeparator = "#";
constexpr std::string_view kTextSeparator = "->";

/// One range between "@": "e" is the current index, the special values stand for themselves, anything else
/// is "from" or "from-…-to".
IndexBounds parseRange(const std::string& part) {
    if (part == "e") return {INDEX_CURRENT, INDEX_CURRENT};
    static const std::array<std::pair<std::string, std::int32_t>, 3> kSpecialValues = {{
        {std::to_string(NUMBER_NONE), NUMBER_NONE},
        {std::to_string(INDEX_SEMANTIC), INDEX_SEMANTIC},
        {std::to_string(INDEX_SEMANTIC_LEVEL), INDEX_SEMANTIC_LEVEL},
    }};
    for (const auto& [text, value] : kSpecialValues) {
        if (part == text) return {value, value};
    }
    std::vector<std::string> pieces;
    splitString(part, '-', pieces);
    return {boost::lexical_cast<std::int32_t>(pieces.front()), boost::lexical_cast<std::int32_t>(pieces.back())};
}

}  // namespace

RtIdentifierTemplate RtIdentifierTemplate::parse(std::string_view text) {
    RtIdentifierTemplateBuilder builder;
    std::string_view proper = text;
    if (const std::size_t hash = text.find(kSemanticSeparator); hash != std::string_view::npos) {
        proper = text.substr(0, hash);
        builder.setSemanticIndexTemplate(SemanticIndexTemplate::fromText(text.substr(hash + 1)));
    }
    if (const std::size_t arrow = proper.find(kTextSeparator); arrow != std::string_view::npos) {
        builder.setText(std::string(proper.substr(arrow + kTextSeparator.size())));
        proper = proper.substr(0, arrow);
    }
    std::vector<std::string> parts;
    splitString(trimString(proper, " "), '@', parts);
    if (parts.size() < 2) {
        throw std::invalid_argument("Template text without a number range: " + std::string(text));
    }
    builder.setName(parts[0]);
    const IndexBounds number = parseRange(parts[1]);
    builder.setRange(number.from, number.to);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const IndexBounds range = parseRange(parts[i]);
        builder.addRange(range.from, range.to);
    }
    return builder.build();
}

}  // namespace vindelrules_39_0
