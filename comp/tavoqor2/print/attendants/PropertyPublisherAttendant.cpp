#include "comp/tavoqor2/print/attendants/PropertyPublisherAttendant.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/attendants/AttendantLookups.h"
#include "comp/tavoqor2/print/attendants/PropertyMapping.h"
#include "util/Utf8.h"

namespace tavo::print2 {

namespace iface = plugin2::iface;
using qor2::hostLog;

void PropertyPublisherAttendant::configure(const XMLConfigComponent& configuration) {
    readExportModus(configuration);
}

void PropertyPublisherAttendant::processField(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                              DataField& field) {
    publish(state, instance, field);
}

void PropertyPublisherAttendant::readExportModus(const XMLConfigComponent& configuration) {
    std::string modus;
    const bool mapping = configuration.getVariable("exportModus", modus) && util::toUpperCase(modus) == "MAPPING";
    exportModus_ = mapping ? ExportModus::Mapping : ExportModus::Durchreichen;
}

void PropertyPublisherAttendant::publish(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                         DataField& field) {
    (void)instance;
    FormatStateVariables* local = nullptr;
    if (!findVariableStoreForAttendant(state, SCOPE_LOCAL, local)) return;
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    const AbstractDataItem* item = itemField != nullptr ? itemField->getDataItem() : nullptr;
    if (item == nullptr) {
        hostLog(iface::LOG_ERROR,
                "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data "
                "API benutzt werden!");
        return;
    }
    for (const DataItemProperty& property : item->getProperties()) {
        std::string name;
        if (!applyExportModus(property.name, name)) {
            hostLog(iface::LOG_ERROR, "Fehlende Information, worunter die Property [" + property.name +
                                          "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        switch (property.type) {
            case PropertyType::Text:
                local->setStringVariable(name, property.text);
                break;
            case PropertyType::Int:
                local->setIntVariable(name, property.intValue);
                break;
            case PropertyType::Unsigned:
                local->setUnsignedVariable(name, property.unsignedValue);
                break;
            default:
                hostLog(iface::LOG_WARNING, "Property nicht exportiert: " + property.name);
                break;
        }
    }
}

bool PropertyPublisherAttendant::applyExportModus(const std::string& propertyName, std::string& exportName) const {
    if (exportModus_ == ExportModus::Durchreichen) {
        exportName = propertyName;
        return true;
    }
    const auto& mapping = propertyMapping();
    const std::string_view index = DataItemSetTAVOData2::Index;
    if (propertyName.starts_with(index)) {
        const auto entry = mapping.find(index);
        exportName = (entry != mapping.end() ? entry->second : std::string()) + propertyName.substr(index.size());
        return true;
    }
    const auto entry = mapping.find(propertyName);
    if (entry == mapping.end() || entry->second.empty()) return false;
    exportName = entry->second;
    return true;
}

}  // namespace tavo::print2
