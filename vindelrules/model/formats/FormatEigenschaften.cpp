/*
 * Looks up a format's properties and answers unknown keys with one shared empty value that
 * outlives the lookup.
 */
#include "vindelrules/model/formats/FormatEigenschaften.h"

namespace vindelrules_39_0 {

const boost::any& leererFormatWert() {
    static const boost::any leer;
    return leer;
}

const boost::any& FormatEigenschaften::get(const std::string& key) const {
    const auto it = werte_.find(key);
    return it == werte_.end() ? leererFormatWert() : it->second;
}

}  // namespace vindelrules_39_0
