/*
 * Gives typed access to values that the meta model hands out under string keys, and tests whether
 * a text occurs among the keys that take parameters.
 */
#include "vindelrules/core/utility/MetaZugriffe.h"

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {

const IMetaFeld* getMetaFeld(const std::string& pfadOderName, const IMetaDatenartVZApp& meta) {
    // any_cast compares the exact type: the stored pointer must be a const IMetaFeld*, as one to a
    // non-const field would throw.
    return boost::any_cast<const IMetaFeld*>(meta.getWertParams(KEY_MetaFeld, {boost::any(pfadOderName)}));
}

const Quelleinheit& getQuelleinheit(const IMetaZuordnung& zuordnung) {
    return wertAls<Quelleinheit>(zuordnung, KEY_Quelleinheit);
}

const Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung) {
    return wertAls<Zieleinheit>(zuordnung, KEY_Zieleinheit);
}

bool isParameterKey(const std::string& text) {
    // Built once, on the first call. The search accepts a mere part of a key as well.
    static const std::string kSchluessel = std::string(KEY_MetaFeld) + "#" + KEY_ZielDatenart + "#" +
                                           KEY_QuellDatenarten + "#" + KEY_ZuordnungEinfuelldaten + "#" +
                                           KEY_ZuordnungBenoetigteZielFelder + "#" +
                                           KEY_ZuordnungReferenzierteQuellfelder;
    return kSchluessel.find(text) != std::string::npos;
}

}  // namespace vindelrules_39_0
