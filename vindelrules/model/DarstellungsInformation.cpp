/*
 * Stores and finds display texts under the exact pair of key and qualifier; a lookup with a named
 * qualifier does not fall back to the empty one.
 */
#include "vindelrules/model/DarstellungsInformation.h"

#include <stdexcept>

namespace vindelrules_39_0 {

const std::string& DarstellungsInformation::get(const std::string& key, const std::string& qualifier) const {
    // Being static, it outlives the call, so the reference returned for an absent entry stays
    // valid.
    static const std::string nichtGesetzt = NICHT_GESETZT;
    const auto it = eintraege_.find({key, qualifier});
    return it == eintraege_.end() ? nichtGesetzt : it->second;
}

bool DarstellungsInformation::enthaelt(const std::string& key, const std::string& qualifier) const {
    return eintraege_.contains({key, qualifier});
}

void DarstellungsInformation::set(const std::string& key, const std::string& qualifier, const std::string& value) {
    // Tested before operator[], which would already have created an entry.
    if (key.empty()) {
        throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
                                 "', Wert = '" + value + "')");
    }
    eintraege_[{key, qualifier}] = value;
}

}  // namespace vindelrules_39_0
