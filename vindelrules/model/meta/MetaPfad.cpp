#include "vindelrules/model/meta/MetaPfad.h"

namespace vindelrules_39_0::metapfad {

std::string letzterTeil(const std::string& pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

std::string eltern(const std::string& pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string::npos ? std::string() : pfad.substr(0, pos);
}

std::string wurzelName(const std::string& pfad) {
    if (pfad.size() < 2) return {};
    const auto ende = pfad.find('/', 1);
    return pfad.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

}  // namespace vindelrules_39_0::metapfad
