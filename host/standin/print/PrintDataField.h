#pragma once

#include <cstdint>
#include <string>

#include "host/api/DataField.h"
#include "host/api/IPrintDaten.h"

namespace tavo::standin::print {

/// One value of the print data as the print classes see it: the value, and what the print data view says
/// about its field, taken once when the field is made.
class PrintDataField final : public print2::DataItemDataField {
public:
    /// `identifier` and `value` are one entry of `daten`.
    PrintDataField(const plugin2::iface::IPrintDaten& daten, const plugin2::iface::IPrintIdentifier& identifier,
                   std::string value);

    const std::string& getId() const override { return id_; }
    const std::string& getWert() const override { return wert_; }
    bool hasSachbereich() const override { return !sachbereich_.empty(); }
    const std::string& getSachbereich() const override { return sachbereich_; }
    bool hasKennzahl() const override { return !kennzahl_.empty(); }
    const std::string& getKennzahl() const override { return kennzahl_; }
    const std::string& getFeldformat() const override { return feldformat_; }
    const std::string& getZahlenformat() const override { return zahlenformat_; }
    const std::string& getDatumsformat() const override { return datumsformat_; }
    std::int32_t getNachkommastellen() const override { return nachkommastellen_; }
    const std::string& getVordefinierterTyp() const override { return vordefinierterTyp_; }
    const print2::AbstractDataItem* getDataItem() const override { return &item_; }

private:
    std::string id_;
    std::string wert_;
    std::string sachbereich_;
    std::string kennzahl_;
    std::string feldformat_;
    std::string zahlenformat_;
    std::string datumsformat_;
    std::int32_t nachkommastellen_;
    std::string vordefinierterTyp_;
    print2::AbstractDataItem item_;
};

}  // namespace tavo::standin::print
