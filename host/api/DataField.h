#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo::print2 {

/// The type of a data item's property.
enum class PropertyType : std::int32_t { Text = 1, Int = 2, Unsigned = 3 };

/// One named property of a data item; the member that its type names holds the value.
struct DataItemProperty {
    std::string name;
    PropertyType type = PropertyType::Text;
    std::string text;
    std::int32_t intValue = 0;
    std::uint32_t unsignedValue = 0;
};

/// The properties that the engine keeps about one printed field, in the engine's order.
class AbstractDataItem {
public:
    explicit AbstractDataItem(std::vector<DataItemProperty> properties) : properties_(std::move(properties)) {}

    const std::vector<DataItemProperty>& getProperties() const { return properties_; }
    /// The first property of that name; null when there is none.
    const DataItemProperty* findProperty(std::string_view name) const {
        for (const DataItemProperty& property : properties_)
            if (property.name == name) return &property;
        return nullptr;
    }

private:
    std::vector<DataItemProperty> properties_;
};

/// The names under which the engine's data items carry the properties of a field. A field has one Index
/// property per path part: its name is `Index` followed by the position of the part, from 1.
struct DataItemSetTAVOData2 {
    static constexpr std::string_view Feldkennung = "Feldkennung";
    static constexpr std::string_view Kennzahl = "Kennzahl";
    static constexpr std::string_view Kennzahl_ignoriert = "Kennzahl_ignoriert";
    static constexpr std::string_view Lfdnr_vordruck = "Lfdnr_vordruck";
    static constexpr std::string_view Mzi = "Mzi";
    static constexpr std::string_view Sachbereich = "Sachbereich";
    static constexpr std::string_view Sonderdruck = "Sonderdruck";
    static constexpr std::string_view Untersachbereich = "Untersachbereich";
    static constexpr std::string_view Wert = "Wert";
    static constexpr std::string_view Wertlaenge = "Wertlaenge";
    static constexpr std::string_view Format = "Format";
    static constexpr std::string_view Anzahlnachkommastellen = "Anzahlnachkommastellen";
    static constexpr std::string_view Index = "Index";
    static constexpr std::string_view Feldformat = "Feldformat";
    static constexpr std::string_view Erste_seite_feld = "Erste_seite_feld";
};

/// One payload field as the print engine renders it: its value and what the engine derived for it from the
/// print data. Owned by the engine and valid during the call that it is passed to.
class DataField {
public:
    virtual ~DataField() = default;

    /// The field path, for example "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81".
    virtual const std::string& getId() const = 0;
    /// The value text as the payload holds it.
    virtual const std::string& getWert() const = 0;

    virtual bool hasSachbereich() const = 0;
    /// The Sachbereich text; empty unless hasSachbereich.
    virtual const std::string& getSachbereich() const = 0;
    virtual bool hasKennzahl() const = 0;
    /// The Kennzahl text; empty unless hasKennzahl.
    virtual const std::string& getKennzahl() const = 0;

    /// The field format name: the field type ("Zahl", "Datum", ...) or the name of a predefined type.
    virtual const std::string& getFeldformat() const = 0;
    /// The number format of a number field ("ha/a/m", "JJJJ", ...); empty when it has none.
    virtual const std::string& getZahlenformat() const = 0;
    /// The date format of a date field ("MM", "TT.MM.", "JJJJMMTT", ...); empty when it has none.
    virtual const std::string& getDatumsformat() const = 0;
    /// The decimal places of the field; -1 when it has none.
    virtual std::int32_t getNachkommastellen() const = 0;
    /// The name of the field's predefined type ("Steuernummer", "DATUM_MMJJ", ...); empty when it has none.
    virtual const std::string& getVordefinierterTyp() const = 0;
};

/// A data field that also carries the engine's data item with its named properties.
class DataItemDataField : public DataField {
public:
    /// The field's data item, owned by the field; null when it has none.
    virtual const AbstractDataItem* getDataItem() const = 0;
};

}  // namespace tavo::print2
