#include "vindelrules/verifiers/common/UtilFehlerLookup.h"

#include <string_view>

namespace vindelrules_39_0 {

std::string UtilFehlerLookup::getFeldtypText(const std::string& key, std::int32_t code) const {
    std::string text = DefaultFehlerLookup::getFeldtypText(key, code);
    if (!text.starts_with("Feld")) return text;
    const std::size_t doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos) return text;
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r", doppelpunkt + 1);
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace vindelrules_39_0
