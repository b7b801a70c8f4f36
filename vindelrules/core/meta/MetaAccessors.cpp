/*
 * Answers single questions about the meta model by passing them to a keyed lookup on an entity or
 * to the validation meta data. The functions keep no state. Several hand back references instead
 * of copies, so the meta model has to outlive their use. The two throwing helpers at the end share
 * `versionsText`, so both kinds of exception name the version in the same way.
 */
#include "vindelrules/core/meta/MetaAccessors.h"

#include <map>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {

namespace {

/// Enumeration value to (category to category value), as the string formats publish it.
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

}  // namespace

const std::string& getAnhaengeNamespace(const IMetaEntity& datenart) {
    return wertAls<std::string>(datenart, KEY_AnhaengeNamespace);
}

const std::string& getAnhaengeVersion(const IMetaEntity& datenart) {
    return wertAls<std::string>(datenart, KEY_AnhaengeVersion);
}

const std::string& getDVLNamespace(const IMetaEntity& datenart) {
    return wertAls<std::string>(datenart, KEY_DVLNamespace);
}

const std::string& getRootElementName(const IMetaEntity& datenart) {
    return wertAls<std::string>(datenart, KEY_qXMLRootElementName);
}

const std::string& getSchemaSpecificationVersion(const IMetaEntity& datenart) {
    return wertAls<std::string>(datenart, KEY_qXMLSchemaSpecificationVersion);
}

bool isRootGroupLevelAsRoot(const IMetaEntity& datenart) {
    return wertAls<bool>(datenart, KEY_qXMLRootGroupLevelAsRoot);
}

bool isTransientField(const IMetaEntity& feld) {
    return wertAls<bool>(feld, KEY_TransientField);
}

// Counts the entries of the list that `getMaxIndex` reads by position. For a field with the
// largest indexes 10 and 3 the answer is 2.
std::int32_t getAnzahlIndizes(const std::string& feldname, const IMetaDataValidierung& meta) {
    return static_cast<std::int32_t>(meta.getMaxIndicesFeldname(feldname).size());
}

// Levels count from 0: with the largest indexes 10 and 3, level 1 gives 3 and level 2 makes `at`
// throw.
std::int32_t getMaxIndex(const std::string& feldname, std::size_t level, const IMetaDataValidierung& meta) {
    return meta.getMaxIndicesFeldname(feldname).at(level);
}

std::int32_t getMaxUSBZuFeld(const std::string& pfadOderName, const IMetaDataValidierung& meta) {
    if (pfadOderName.starts_with('/')) {
        // `istFeld` is asked first because `getFeldname` throws for an unknown path, while this
        // function has to answer NUMBER_NONE.
        return meta.istFeld(pfadOderName) ? meta.getMaxUSB(meta.getFeldname(pfadOderName)) : NUMBER_NONE;
    }
    return meta.getMaxUSB(pfadOderName);
}

const std::string& getFeldnameZuPfad(const std::string& pfad, const IMetaDataValidierung& meta) {
    return meta.getFeldname(pfad);
}

bool istFeldDefiniert(const std::string& pfad, const IMetaDataValidierung& meta) {
    return meta.istFeld(pfad);
}

// The format pointer may be null for a field without a format, so it is tested before the format
// kind is read.
bool istZahlFeld(const std::string& feldname, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(feldname);
    return format != nullptr && format->getFormatArt() == IFormatDefinition::FORMATART_ZAHL;
}

// Looks up in two steps, first the value and then the category. If the categories hold "1" with
// "kurz" mapped to "A", the value "1" and the category "kurz" give "A"; the value "2" or another
// category gives an empty string. An entry that is itself empty looks the same to the caller as a
// missing one.
std::string getEnumerationsWert(const IMetaDataValidierung& meta, const std::string& feldname,
                                const std::string& kategorie, const std::string& wert) {
    const IFormatDefinition* format = meta.getFormatDefinition(feldname);
    if (format == nullptr) return {};
    const boost::any& kategorien = format->getWert(KEY_EnumerationCategoryValues);
    // An empty `boost::any` means no categories here; without this test the cast below would
    // throw.
    if (kategorien.empty()) return {};
    // The cast needs exactly the stored type, so `EnumerationKategorien` must stay identical to
    // the map type that the formats publish. Casting to a reference avoids copying the map.
    const auto& zuordnung = boost::any_cast<const EnumerationKategorien&>(kategorien);
    const auto eintrag = zuordnung.find(wert);
    if (eintrag == zuordnung.end()) return {};
    const auto kategorieWert = eintrag->second.find(kategorie);
    return kategorieWert == eintrag->second.end() ? std::string() : kategorieWert->second;
}

bool hatUSBIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUSBIndexFeldnamen().empty();
}

const std::string& versionsText(const IMetaDataValidierung& meta) {
    return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& text) {
    throw ValidatorException(meta.getAnwendung(), versionsText(meta), meta.getDatenart(), text);
}

void werfeVindelRulesException(const IMetaDataValidierung& meta, const std::string& text) {
    throw VindelRulesException(meta.getAnwendung(), versionsText(meta), meta.getDatenart(), text);
}

}  // namespace vindelrules_39_0
