#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/services/BasePluginService.h"
#include "host/api/ISelectListService.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
class IVRValidator;
}  // namespace vindelrules_39_0

namespace tavo::qor2 {

/// The proposed values of the fields whose type is an open enumeration ("NichtAbgeschlosseneEnumeration"),
/// from the meta model of the data type, as select-list XML.
class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    /// Takes the validator's meta model, which must outlive the service.
    SelectListService(const vindelrules_39_0::IVRValidator& validator, plugin2::iface::IHostContext* hostContext);

    /// For one field, or for all fields in the order of the meta model's containers when `feldkennung` is
    /// empty. Answers 610001008 when the field is unknown or nothing is there to write, and 610001032 for
    /// a field without identifier. Meta values of an unexpected type throw boost::bad_any_cast.
    std::int32_t getSelectList(const std::string& feldkennung, std::string& ausgabe) override;

private:
    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
};

}  // namespace tavo::qor2
