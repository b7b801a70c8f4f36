#include "comp/tavoqor2/print/attendants/AttendantLookups.h"

#include "comp/tavoqor2/log/HostLog.h"

namespace tavo::print2 {

using qor2::hostLog;

namespace {

const std::string& serviceName() {
    return DataSetServiceTAVODataImpl::getDataSetServiceName();
}

}  // namespace

bool findDataSetService(FormatState& state, const std::string& name, DataSetServiceTAVODataImpl*& service) {
    auto* found = dynamic_cast<DataSetServiceTAVODataImpl*>(state.getService(name));
    if (found == nullptr) return false;
    service = found;
    return true;
}

bool findVariableStoreForAttendant(FormatState& state, std::int32_t scope, FormatStateVariables*& variables) {
    FormatStateVariables* found = state.getVariables(scope);
    if (found == nullptr) {
        hostLog(plugin2::iface::LOG_ERROR, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich " +
                                               std::to_string(scope) + " nicht zugreifen - wird ignoriert!");
        return false;
    }
    variables = found;
    return true;
}

bool findDataSetServiceForAttendant(FormatState& state, DataSetServiceTAVODataImpl*& service) {
    if (findDataSetService(state, serviceName(), service)) return true;
    hostLog(plugin2::iface::LOG_ERROR,
            "Kann Service " + serviceName() + " zum Zugriff auf TAVOData nicht auffinden - wird ignoriert");
    return false;
}

bool findVariableStoreForBedingung(FormatState& state, std::int32_t scope, FormatStateVariables*& variables) {
    FormatStateVariables* found = state.getVariables(scope);
    if (found == nullptr) {
        // The wording, typo included, is the condition's established log text.
        hostLog(plugin2::iface::LOG_ERROR, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " +
                                               std::to_string(scope) + " nicht zugreifen - Bedingung wird ignoriert!");
        return false;
    }
    variables = found;
    return true;
}

bool findDataSetServiceForBedingung(FormatState& state, DataSetServiceTAVODataImpl*& service) {
    if (findDataSetService(state, serviceName(), service)) return true;
    hostLog(plugin2::iface::LOG_ERROR,
            "Kann Service " + serviceName() + " zum Zugriff auf TAVOData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

}  // namespace tavo::print2
