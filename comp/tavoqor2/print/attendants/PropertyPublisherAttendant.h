#pragma once

#include <string>

#include "host/api/DataField.h"
#include "host/api/FormatState.h"
#include "host/api/IteratorAttendant.h"

namespace tavo::print2 {

/// Publishes every property of the printed field's data item as a local variable of its own type, under
/// the property's name (DURCHREICHEN) or under the template's name for it (MAPPING). It never throws.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    enum class ExportModus { Durchreichen, Mapping };

    /// Calls readExportModus.
    void configure(const XMLConfigComponent& configuration) override;
    /// Calls publish.
    void processField(FormatState& state, FormatTemplateInstanceAbstract& instance, DataField& field) override;

    /// MAPPING when the configuration variable "exportModus" reads so in any letter case; else DURCHREICHEN.
    virtual void readExportModus(const XMLConfigComponent& configuration);
    /// One local variable per property of the field's data item, in the item's order.
    virtual void publish(FormatState& state, FormatTemplateInstanceAbstract& instance, DataField& field);
    /// The published name of a property into `exportName`; false when MAPPING has no name for it.
    virtual bool applyExportModus(const std::string& propertyName, std::string& exportName) const;

    ExportModus exportModus() const { return exportModus_; }

private:
    ExportModus exportModus_ = ExportModus::Durchreichen;
};

}  // namespace tavo::print2
