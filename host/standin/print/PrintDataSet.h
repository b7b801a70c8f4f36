#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/api/DataSetServiceTAVODataImpl.h"
#include "host/api/IPrintDaten.h"
#include "host/standin/print/PrintDataField.h"

namespace tavo::standin::print {

/// The data-set service of one print: the print data view and a data field for each of its values, made
/// once when the print begins.
class PrintDataSet final : public print2::DataSetServiceTAVODataImpl {
public:
    /// `daten` must outlive the service.
    explicit PrintDataSet(plugin2::iface::IPrintDaten& daten);

    plugin2::iface::IPrintDaten* getPrintDaten() const override { return &daten_; }
    /// The first value of the field path in the view's order.
    print2::DataField* getDataField(const std::string& id) const override;

    /// Every value of the field path, in the view's order; empty when it has none.
    const std::vector<PrintDataField*>& fieldsOf(const std::string& id) const;

private:
    plugin2::iface::IPrintDaten& daten_;
    std::vector<std::unique_ptr<PrintDataField>> fields_;
    std::map<std::string, std::vector<PrintDataField*>> byId_;
};

}  // namespace tavo::standin::print
