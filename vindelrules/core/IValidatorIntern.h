#pragma once

#include <map>
#include <string>

namespace vindelrules_39_0 {

class MainValidatorController;
class RtInternalIdentifier;
class ValidierungsModus;

/// The fields of a partial check: field name to the pattern of its instances to check
/// (INDEX_ANY at a level stands for every instance there).
using FeldMap = std::map<std::string, RtInternalIdentifier>;

/// A generated rule set as the validation command drives it. The controller belongs to the run and
/// outlives each call; the rule set reads values and reports only through it.
/// A rule that fails while it is evaluated is reported by its body and the run goes on; anything else that
/// leaves an operation ends the run.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once before the rules of a full check; not called for a partial check.
    virtual void init(MainValidatorController& controller) = 0;

    /// Runs the rules of the mode's rule kind.
    virtual void runRules(MainValidatorController& controller, const ValidierungsModus& modus) = 0;

    /// Runs, for each entry of `felder`, the rules whose error field is that field, restricted to the
    /// entry's instances.
    virtual void checkFields(MainValidatorController& controller, const ValidierungsModus& modus,
                             const FeldMap& felder) = 0;
};

}  // namespace vindelrules_39_0
