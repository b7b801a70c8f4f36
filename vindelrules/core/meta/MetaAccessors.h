#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

class IMetaDataValidierung;
class IMetaEntity;

// One value each of the meta model, read under a fixed key or question. A key that the entity does not
// accept, or that holds no value or one of another type, fails as the keyed lookup fails
// (SchluesselNichtDefiniertException, boost::bad_any_cast).

// Of the data type's meta entity: settings of the payload writer.
const std::string& getAnhaengeNamespace(const IMetaEntity& datenart);
const std::string& getAnhaengeVersion(const IMetaEntity& datenart);
const std::string& getDVLNamespace(const IMetaEntity& datenart);
const std::string& getRootElementName(const IMetaEntity& datenart);
const std::string& getSchemaSpecificationVersion(const IMetaEntity& datenart);
bool isRootGroupLevelAsRoot(const IMetaEntity& datenart);

// Of a field's meta entity.
bool isTransientField(const IMetaEntity& feld);

/// The field's number of index levels. Throws std::invalid_argument for an unknown name.
std::int32_t getAnzahlIndizes(const std::string& feldname, const IMetaDataValidierung& meta);
/// The field's largest index at a level. Throws std::out_of_range for a level it does not have.
std::int32_t getMaxIndex(const std::string& feldname, std::size_t level, const IMetaDataValidierung& meta);
/// The largest USB the field allows, NUMBER_NONE when it has none or the name is unknown. A path (starting
/// with "/") is first turned into its field name; an unknown path is an unknown name too.
std::int32_t getMaxUSBZuFeld(const std::string& pfadOderName, const IMetaDataValidierung& meta);
/// Throws std::invalid_argument for an unknown path.
const std::string& getFeldnameZuPfad(const std::string& pfad, const IMetaDataValidierung& meta);
bool istFeldDefiniert(const std::string& pfad, const IMetaDataValidierung& meta);
/// Whether the field has a number format; false without a format.
bool istZahlFeld(const std::string& feldname, const IMetaDataValidierung& meta);
/// What the enumeration of the field maps the value to in the category `kategorie`; empty when the field has
/// no enumeration categories, or none for the value or the category.
std::string getEnumerationsWert(const IMetaDataValidierung& meta, const std::string& feldname,
                                const std::string& kategorie, const std::string& wert);
/// Whether the data type has fields whose value is the USB of their group.
bool hatUSBIndexFelder(const IMetaDataValidierung& meta);
/// The assessment period of a period-based data type, else its application version.
const std::string& versionsText(const IMetaDataValidierung& meta);
/// Throws ValidatorException with the text and the data type's application, version text and name.
[[noreturn]] void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& text);
/// Throws VindelRulesException with the text and the data type's application, version text and name.
[[noreturn]] void werfeVindelRulesException(const IMetaDataValidierung& meta, const std::string& text);

}  // namespace vindelrules_39_0
