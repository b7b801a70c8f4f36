#pragma once

#include <string>

#include "host/api/DataField.h"
#include "host/api/PrintObjects.h"

namespace tavo::plugin2::iface {
class IPrintDaten;
}

namespace tavo::print2 {

/// The print engine's service over the print data of the block being printed: the plug-in's print data view
/// and the engine's data fields. The engine owns it and offers it through FormatState::getService under
/// getDataSetServiceName.
class DataSetServiceTAVODataImpl : public BaseObject {
public:
    /// The name under which the engine offers the service.
    static const std::string& getDataSetServiceName() {
        static const std::string name = "TAVOData";
        return name;
    }

    /// The print data view of the block being printed, owned by the plug-in; null when the print has none.
    virtual plugin2::iface::IPrintDaten* getPrintDaten() const = 0;
    /// The data field with the given id (a field path), owned by the service; null when the data has none.
    virtual DataField* getDataField(const std::string& id) const = 0;
};

}  // namespace tavo::print2
