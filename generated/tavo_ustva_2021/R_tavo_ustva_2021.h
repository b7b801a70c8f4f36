#pragma once

#include <cstdint>

#include "generated/tavo_ustva_2021/rules/Regelwerk.h"
#include "vindelrules/core/IValidatorIntern.h"

namespace tavo_ustva_2021 {

class Meta_tavo_ustva_2021;

/// The rule set of UStVA 2021 as the validation command drives it: the rules of the requested kind in
/// their fixed order (full validation), or the rules that report on given fields (partial validation).
/// Keeps no state between calls, so one instance serves every run of the process at once.
///
/// Rule kind 0 runs the error rules, 1 the hint rules, 2 both; any other kind is refused with
/// std::runtime_error "Regelart <n> wird nicht unterstuetzt." before any rule runs. A rule that fails in
/// evaluation reports that itself; any other exception leaves a rule and ends the run.
class R_tavo_ustva_2021 : public vindelrules_39_0::IValidatorIntern {
public:
    /// The meta object is borrowed and must outlive the rule set.
    explicit R_tavo_ustva_2021(const Meta_tavo_ustva_2021& meta);

    void init(vindelrules_39_0::MainValidatorController& controller) override;
    void runRules(vindelrules_39_0::MainValidatorController& controller,
                  const vindelrules_39_0::ValidierungsModus& modus) override;
    /// For each field, in the order of its identifier, the rules of the mode's kind whose error field it is.
    void checkFields(vindelrules_39_0::MainValidatorController& controller,
                     const vindelrules_39_0::ValidierungsModus& modus,
                     const vindelrules_39_0::FeldMap& felder) override;

    const Regelwerk& regelwerk() const noexcept { return regelwerk_; }

    /// Runs one rule and writes its timing entry, with the first element of `indices`.
    void fuehreAus(vindelrules_39_0::MainValidatorController& controller, const Regel& regel,
                   const vindelrules_39_0::Indices& indices) const;
    /// Runs the rules in order, each as `fuehreAus`.
    void fuehreAus(vindelrules_39_0::MainValidatorController& controller, const Regelwerk::Folge& regeln,
                   const vindelrules_39_0::Indices& indices) const;

private:
    const Meta_tavo_ustva_2021& meta_;
    const Regelwerk& regelwerk_;
};

}  // namespace tavo_ustva_2021
