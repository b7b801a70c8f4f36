#pragma once

#include "vindelrules/core/IValidatorIntern.h"

namespace vindelrules_39_0 {

/// A rule set without rules, for a run that only checks values formally.
class ValidatorInternDummy : public IValidatorIntern {
public:
    void init(MainValidatorController&) override {}
    void runRules(MainValidatorController&, const ValidierungsModus&) override {}
    void checkFields(MainValidatorController&, const ValidierungsModus&, const FeldMap&) override {}
};

}  // namespace vindelrules_39_0
