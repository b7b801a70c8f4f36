#pragma once

#include <map>
#include <set>
#include <string>

#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/IValidatorIntern.h"
#include "vindelrules/core/check/CheckCommand.h"

namespace vindelrules_39_0 {

/// Validates one data set for a generated validator: the formal check of its values, the gate that decides
/// by check kind and error count whether the plausibility rules run, and then the rules through the rule set,
/// all of the requested rule kind (`checkAll`) or only those that concern a set of changed fields (`check`).
///
/// A command serves one call on the validator's stack. Nothing is caught: exceptions of the formal check,
/// the meta data, the rule set and the sink leave `checkAll` and `check` unchanged.
class ValidationCommand : public CheckCommand {
public:
    ValidationCommand(IValidatorIntern* regelwerk, const ValidierungsModus& modus, const IMetaDataValidierung* meta,
                      const ILogger* logger)
        : CheckCommand(regelwerk, modus, meta, logger) {}
    ~ValidationCommand() override = default;

    /// Full validation: formal check of every value, then, past the gate, `init` and `runRules` of the rule set.
    void checkAll(const IDaten* daten, const ApplikationsBedingungen& applikationsbedingungen, IErgebnis* ergebnis);

    /// Partial validation after the changed fields or groups: formal check of the fields they touch, then, past
    /// the gate, `checkFields` of the rule set for them. A changed identifier that names neither a field nor
    /// a group is reported as unknown. The identifiers are borrowed for the call.
    void check(const IDaten* daten, const IdentifierSet& geaenderteFelder,
               const ApplikationsBedingungen& applikationsbedingungen, IErgebnis* ergebnis);

    /// Whether the rules may run after the formal check, by the mode's check kind: never for a formal check
    /// only; for the check that stops at formal errors, only when every value error came from the
    /// test-number key; always otherwise.
    bool gate(const IErgebnis* ergebnis) const;

private:
    std::set<RtInternalIdentifier> relevanteFelder(const IdentifierSet& geaenderteFelder);
    void erweitereContainer(const std::string& pfad, const Indices& indices, std::int32_t number,
                            std::set<RtInternalIdentifier>& relevant, std::set<std::string>* fuerAlleNummern) const;
    void setzeUsbAbdeckung(const std::set<RtInternalIdentifier>& relevant);
    FeldMap feldMap(const std::set<RtInternalIdentifier>& relevant);
    CheckContext::AffectedGroups betroffeneGruppen(const std::set<RtInternalIdentifier>& relevant) const;
};

}  // namespace vindelrules_39_0
