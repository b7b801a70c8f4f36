#pragma once

#include <string>
#include <vector>

#include "host/api/FormatFixationExternalClass.h"
#include "host/api/FormatState.h"
#include "host/api/SimplyTypedMap.h"

namespace tavo::ustva {

/// The fixation of the UStVA print template: knows where an UStVA payload keeps the sender addresses, the
/// kind of return, its year, period and tax number, and has the base fixation turn them, and the general
/// facts of the submission, into print variables. It holds no state.
class UStVAVorbereitung : public print2::FormatFixationExternalClass {
public:
    /// Ends quietly without data-set service or print data view. The base fixation's PrintException and a
    /// period that is no whole number (boost::bad_lexical_cast) leave it.
    void run(print2::FormatState& state, const std::vector<std::string>& requiredExportVariables,
             print2::SimplyTypedMap& inputVariables, print2::SimplyTypedMap& exportVariables) override;
};

}  // namespace tavo::ustva
