// The families whose values are texts: strings, yes and yes/no, enumerations and the predefined types.
#include <map>

#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transform/WertTransformation.h"

namespace vindelrules_39_0 {

// Lengths are counted in UTF-8 characters, not bytes, so a cut does not split an umlaut: with a
// limit of 3, "Müller" becomes "Mül", which takes four bytes.
std::string WertTransformationString::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                    const IMetaFeld&, const IMetaFeld& ziel) const {
    if (info.art != Konvertierungsart::TRUNCATE) return wert;
    // A target without a length limit (-1) takes the value whole.
    const auto maxLaenge = wertAlsOptional<std::int32_t>(ziel, KEY_MaxLaenge);
    // The test for a negative limit has to come before the cast, which would turn -1 into a huge
    // unsigned number.
    if (!maxLaenge || *maxLaenge < 0 || utf8Length(wert) <= static_cast<std::size_t>(*maxLaenge)) return wert;
    return utf8Substring(wert, 0, static_cast<std::size_t>(*maxLaenge));
}

// Only the exact true text of the source is translated. Any other value passes through unchanged
// and raises no error here.
std::string WertTransformationJa::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string& zieltyp = wertAls<std::string>(ziel, KEY_Feldtyp);
    if ((zieltyp == "Ja" || zieltyp == "JaNein") && wert == wertAls<std::string>(quelle, KEY_WertWahr)) {
        return wertAls<std::string>(ziel, KEY_WertWahr);
    }
    return wert;
}

std::string WertTransformationJaNein::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // A "Ja" target is not translated from here, unlike in WertTransformationJa, which accepts
    // both target types.
    if (wertAls<std::string>(ziel, KEY_Feldtyp) != "JaNein") return wert;
    if (wert == wertAls<std::string>(quelle, KEY_WertWahr)) return wertAls<std::string>(ziel, KEY_WertWahr);
    if (wert == wertAls<std::string>(quelle, KEY_WertFalsch)) return wertAls<std::string>(ziel, KEY_WertFalsch);
    return wert;
}

std::string WertTransformationEnumeration::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                         const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string& zieltyp = wertAls<std::string>(ziel, KEY_Feldtyp);
    if (info.art != Konvertierungsart::WERTE_ZUORDNUNG || (zieltyp != "String" && zieltyp != "Enumeration")) {
        return wert;
    }
    // The target's name is the argument of the query, so one source field can hold a different
    // mapping for each target.
    const boost::any antwort =
        quelle.getWertParams(KEY_WertZuordnung, {boost::any(wertAls<std::string>(ziel, KEY_Name))});
    // The reference points into antwort, which must therefore outlive the lookup. If antwort holds
    // another type, any_cast throws boost::bad_any_cast.
    const auto& zuordnung = boost::any_cast<const std::map<std::string, std::string>&>(antwort);
    const auto it = zuordnung.find(wert);
    // A value without an entry in the mapping is kept, not rejected.
    return it == zuordnung.end() ? wert : it->second;
}

std::string WertTransformationVordefiniert::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                          const IMetaFeld&, const IMetaFeld&) const {
    return wert;
}

}  // namespace vindelrules_39_0
