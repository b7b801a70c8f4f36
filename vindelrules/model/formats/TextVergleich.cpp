/*
 * Orders two texts by their bytes without regard to ASCII case, and by length if one begins with
 * the other.
 */
#include "vindelrules/model/formats/TextVergleich.h"

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

unsigned char grossAscii(char c) {
    // Unsigned, so that bytes above 127 sort after the ASCII ones even where char is signed.
    const auto zeichen = static_cast<unsigned char>(c);
    return zeichen >= 'a' && zeichen <= 'z' ? static_cast<unsigned char>(zeichen - 'a' + 'A') : zeichen;
}

}  // namespace

std::int32_t vergleicheOhneGrossKlein(std::string_view a, std::string_view b) {
    const std::size_t laenge = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < laenge; ++i) {
        const unsigned char links = grossAscii(a[i]);
        const unsigned char rechts = grossAscii(b[i]);
        if (links != rechts) return links < rechts ? -1 : 1;
    }
    // The common part is equal, so the shorter text comes first: "ab" before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace vindelrules_39_0
