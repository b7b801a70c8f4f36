#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/DataSetServiceTAVODataImpl.h"
#include "host/api/FormatState.h"
#include "host/api/HostFactories.h"
#include "host/api/PrintObjects.h"
#include "host/api/SimplyTypedMap.h"

namespace tavo::print2 {

/// Base of the fixation classes that a print template names: the engine creates one by class name and calls
/// `run` once per printed block, before it renders the pages, so that the fixation can compute the variables
/// that the template reads.
class FormatFixationExternalClass : public BaseObject {
public:
    /// The fixation entry. `requiredExportVariables` are the names the template expects in `exportVariables`;
    /// `inputVariables` are the template's variables for the fixation. Throws PrintException to end the print.
    virtual void run(FormatState& state, const std::vector<std::string>& requiredExportVariables,
                     SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables) = 0;

    /// The engine's second entry; a fixation without use for it does nothing.
    virtual void ignore(FormatState& state) { (void)state; }

    /// Copies the value of the data field `fieldId` into `target` under `variableName`, behind `valuePrefix`,
    /// and answers true. A field that the data set lacks writes nothing and answers false; unless `optional`
    /// is set the miss is also logged as a warning.
    virtual bool exportDataField(FormatState& state, const std::string& fieldId, SimplyTypedMap& target,
                                 const std::string& variableName, bool optional, const std::string& valuePrefix) {
        DataSetServiceTAVODataImpl* service = nullptr;
        const DataField* field = getDataSetService(state, service) ? service->getDataField(fieldId) : nullptr;
        if (field == nullptr) {
            if (!optional) logMissingField(fieldId, variableName);
            return false;
        }
        target.setStringVariable(variableName, valuePrefix + field->getWert());
        return true;
    }

protected:
    /// The engine's data-set service into `service`; false, and `service` untouched, when there is none.
    static bool getDataSetService(FormatState& state, DataSetServiceTAVODataImpl*& service) {
        auto* found = dynamic_cast<DataSetServiceTAVODataImpl*>(
            state.getService(DataSetServiceTAVODataImpl::getDataSetServiceName()));
        if (found == nullptr) return false;
        service = found;
        return true;
    }
    /// The variable store of a scope (SCOPE_GLOBAL, SCOPE_LOCAL) into `variables`; false, and `variables`
    /// untouched, when there is none.
    static bool getVariables(FormatState& state, std::int32_t scope, FormatStateVariables*& variables) {
        FormatStateVariables* found = state.getVariables(scope);
        if (found == nullptr) return false;
        variables = found;
        return true;
    }

private:
    static void logMissingField(const std::string& fieldId, const std::string& variableName) {
        using namespace plugin2::iface;
        if (IHostLogger* logger = fromFactory<FACTORY_LOGGER>(getFactoryFuncById(FACTORY_LOGGER), nullptr))
            logger->log(LOG_WARNING, "Feld mit ID >" + fieldId + "< ist nicht vorhanden - Variable >" + variableName +
                                         "< wird nicht gesetzt");
    }
};

}  // namespace tavo::print2
