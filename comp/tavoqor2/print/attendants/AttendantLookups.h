#pragma once

#include <cstdint>
#include <string>

#include "host/api/DataSetServiceTAVODataImpl.h"
#include "host/api/FormatState.h"

// Look-ups of the engine's variable stores and data-set service for the attendants and the print
// condition. Each answers true and fills its out argument when found, and leaves it untouched otherwise;
// the attendant and condition variants also write the miss to the host log, each with its own wording.

namespace tavo::print2 {

/// The state's service of that name as the data-set service; false when the state has none, or one of
/// another kind.
bool findDataSetService(FormatState& state, const std::string& serviceName, DataSetServiceTAVODataImpl*& service);

/// The store of a scope (SCOPE_GLOBAL, SCOPE_LOCAL) for an attendant; a miss is logged as an error.
bool findVariableStoreForAttendant(FormatState& state, std::int32_t scope, FormatStateVariables*& variables);
/// The data-set service for an attendant; a miss is logged as an error.
bool findDataSetServiceForAttendant(FormatState& state, DataSetServiceTAVODataImpl*& service);

/// The store of a scope for a print condition; a miss is logged as an error.
bool findVariableStoreForBedingung(FormatState& state, std::int32_t scope, FormatStateVariables*& variables);
/// The data-set service for a print condition; a miss is logged as an error.
bool findDataSetServiceForBedingung(FormatState& state, DataSetServiceTAVODataImpl*& service);

}  // namespace tavo::print2
