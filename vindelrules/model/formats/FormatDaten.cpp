#include "vindelrules/model/formats/FormatDaten.h"

namespace vindelrules_39_0 {

std::vector<std::string> listeAus(const char* const* liste) {
    std::vector<std::string> texte;
    if (liste == nullptr) return texte;
    for (; *liste != nullptr; ++liste) texte.emplace_back(*liste);
    return texte;
}

}  // namespace vindelrules_39_0
