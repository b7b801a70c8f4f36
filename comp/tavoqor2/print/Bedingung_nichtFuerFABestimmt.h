#pragma once

#include "host/api/Basic_Bedingung.h"
#include "host/api/FormatState.h"

namespace tavo::print2 {

/// The print condition of the hint that a printout is not meant for the tax office: true when the print is
/// not made by the server and is a preview or debug print, or a live print of a signed submission. A
/// missing store or service is logged and answers false.
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) override;
};

}  // namespace tavo::print2
