#include "vindelrules/model/IdentifierText.h"

#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace {

void schreibeTeil(std::string& text, const std::string& teil, const Indices& indices, std::size_t position,
                  bool mitIndex) {
    text += teil;
    text += '[';
    if (mitIndex && position < indices.size()) text += std::to_string(indices[position]);
    text += ']';
}

}  // namespace

std::string identifierText(const IIdentifier& feld) {
    std::string_view pfad = feld.getName();
    // Real paths begin with "/"; that slash separates nothing.
    if (startsWith(pfad, "/")) pfad.remove_prefix(1);
    std::vector<std::string> teile;
    splitString(pfad, '/', teile);

    const Indices& indices = feld.getIndices();
    std::string text = "/[";
    if (feld.getNumber() != NUMBER_NONE) text += std::to_string(feld.getNumber());
    text += "]/";
    schreibeTeil(text, teile.front(), indices, 0, true);
    if (teile.size() >= 2) {
        const bool jeTeilEinIndex = indices.size() == teile.size();
        for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
            text += '/';
            schreibeTeil(text, teile[i], indices, i, jeTeilEinIndex);
        }
        text += '/';
        schreibeTeil(text, teile.back(), indices, indices.empty() ? 0 : indices.size() - 1, true);
    }
    return text;
}

}  // namespace vindelrules_39_0
