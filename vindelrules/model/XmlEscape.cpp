#include "vindelrules/model/XmlEscape.h"

namespace vindelrules_39_0 {

std::string xmlEscape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char zeichen : text) {
        switch (zeichen) {
            case '&':
                result += "&amp;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += "&apos;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            default:
                result += zeichen;
        }
    }
    return result;
}

}  // namespace vindelrules_39_0
