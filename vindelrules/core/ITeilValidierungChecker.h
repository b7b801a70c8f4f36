#pragma once

#include <cstdint>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

class MainValidatorController;

/// Runs the rules that report on one field, for a partial check.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// Runs the rules whose error field has the internal number `feldNummer`, restricted to `indices`
    /// (INDEX_ANY at a level stands for every instance there). The controller belongs to the run.
    virtual void check(MainValidatorController& controller, std::int32_t feldNummer, const Indices& indices) = 0;
};

}  // namespace vindelrules_39_0
