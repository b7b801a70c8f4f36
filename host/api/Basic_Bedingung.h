#pragma once

#include "host/api/FormatState.h"
#include "host/api/PrintObjects.h"

namespace tavo::print2 {

/// Base of the conditions that a print template names in its `bedingung` elements: the engine creates one by
/// class name and renders the guarded part of the template exactly when `evaluate` answers true.
class Basic_Bedingung : public BaseObject {
public:
    virtual bool evaluate(FormatState& state) = 0;
};

}  // namespace tavo::print2
