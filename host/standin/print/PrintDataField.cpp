#include "host/standin/print/PrintDataField.h"

#include <utility>
#include <vector>

#include "util/Convert.h"
#include "util/Utf8.h"

namespace tavo::standin::print {

namespace {

using print2::DataItemProperty;
using print2::DataItemSetTAVOData2;
using print2::PropertyType;

/// The field types of the data model; any other field type is the name of a predefined type.
bool isPlainFieldType(const std::string& feldtyp) {
    static const char* const kPlainTypes[] = {"String", "Enumeration",       "NichtAbgeschlosseneEnumeration",
                                              "Zahl",   "GeldBetragMitCent", "GeldBetragOhneCent",
                                              "Datum",  "DatumBereich",      "Ja",
                                              "JaNein"};
    for (const char* plain : kPlainTypes)
        if (feldtyp == plain) return true;
    return false;
}

bool isNumberType(const std::string& feldtyp) {
    return feldtyp == "Zahl" || feldtyp == "GeldBetragMitCent" || feldtyp == "GeldBetragOhneCent";
}

bool isDateType(const std::string& feldtyp) {
    return feldtyp == "Datum" || feldtyp == "DatumBereich";
}

DataItemProperty text(std::string_view name, std::string value) {
    return {std::string(name), PropertyType::Text, std::move(value), 0, 0};
}

DataItemProperty number(std::string name, std::int32_t value) {
    return {std::move(name), PropertyType::Int, {}, value, 0};
}

}  // namespace

PrintDataField::PrintDataField(const plugin2::iface::IPrintDaten& daten,
                               const plugin2::iface::IPrintIdentifier& identifier, std::string value)
    : id_(identifier.getName()),
      wert_(std::move(value)),
      sachbereich_(daten.getSbKz(identifier)),
      kennzahl_(daten.getSbKzText(identifier)),
      feldformat_(daten.getFeldtyp(identifier)),
      nachkommastellen_(daten.getNachkommastellen(identifier)),
      item_({}) {
    const std::string format = daten.getFormat(identifier);
    if (isNumberType(feldformat_)) zahlenformat_ = format;
    if (isDateType(feldformat_)) datumsformat_ = format;
    if (!feldformat_.empty() && !isPlainFieldType(feldformat_)) vordefinierterTyp_ = feldformat_;

    std::vector<DataItemProperty> properties;
    properties.push_back(text(DataItemSetTAVOData2::Feldkennung, id_));
    properties.push_back(text(DataItemSetTAVOData2::Wert, wert_));
    properties.push_back(
        number(std::string(DataItemSetTAVOData2::Wertlaenge), static_cast<std::int32_t>(util::codePointLength(wert_))));
    if (hasSachbereich()) properties.push_back(text(DataItemSetTAVOData2::Sachbereich, sachbereich_));
    if (hasKennzahl()) properties.push_back(text(DataItemSetTAVOData2::Kennzahl, kennzahl_));
    properties.push_back(text(DataItemSetTAVOData2::Feldformat, feldformat_));
    properties.push_back(text(DataItemSetTAVOData2::Format, format));
    properties.push_back(number(std::string(DataItemSetTAVOData2::Anzahlnachkommastellen), nachkommastellen_));
    properties.push_back(text(DataItemSetTAVOData2::Sonderdruck, daten.getSonderdruck(identifier)));
    properties.push_back(
        number(std::string(DataItemSetTAVOData2::Erste_seite_feld), daten.isErsteSeiteFeld(identifier) ? 1 : 0));
    // The engine prints one form per block.
    properties.push_back(number(std::string(DataItemSetTAVOData2::Lfdnr_vordruck), 1));
    const std::vector<std::int32_t>& indices = identifier.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i)
        properties.push_back(number(std::string(DataItemSetTAVOData2::Index) + util::toString(i + 1), indices[i]));
    item_ = print2::AbstractDataItem(std::move(properties));
}

}  // namespace tavo::standin::print
