#include <limits>

#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/model/IMetaDataValidierung.h"

// Narrowing the walks of the built-ins to the extent of the data.
namespace vindelrules_39_0 {

namespace {

/// The run context as a walk sees it, with other bounds for the number level and for the lines.
class Begrenzung final : public IIterationContext {
public:
    Begrenzung(const CheckContext& kontext, std::int32_t groessteNummer, std::int32_t groessteZeile)
        : kontext_(kontext), groessteNummer_(groessteNummer), groessteZeile_(groessteZeile) {}

    std::int32_t largestIndex(std::size_t level) const override {
        return level == 0 ? groessteNummer_ : kontext_.largestIndex(level);
    }
    std::int32_t largestLastIndex() const override { return groessteZeile_; }
    const IdentifierIndexStore& prefixStore() const override { return kontext_.prefixStore(); }
    const IdentifierRestriction& relevantByName() const override { return kontext_.relevantByName(); }
    bool isEvaluableResolved(const RtInternalIdentifier& identifier, bool withGroups) const override {
        return kontext_.isEvaluableResolved(identifier, withGroups);
    }

private:
    const CheckContext& kontext_;
    std::int32_t groessteNummer_;
    std::int32_t groessteZeile_;
};

}  // namespace

bool RuntimeController::pruefeIndexpfad(IterationVariable& variable, bool maskenModus) const {
    if (maskenModus) return variable.applyIndexMask(*kontext_, indexMaske_, 0);
    // Context mode narrows every level; with the empty mask the variable narrows all of them, its number to the
    // form's largest number and a relative variable's last level to the largest line.
    const std::string form = firstPathComponent(meta().getPfadName(variable.name()));
    const Begrenzung begrenzung(*kontext_, kontext_->largestNumberOfForms({form}), kontext_->largestLastIndex());
    return variable.applyIndexMask(begrenzung, IndexMask(), 0);
}

bool RuntimeController::narrowMaskiert(IterationVariable& variable) const {
    // No line lies beyond the largest one, so a relative variable's last level keeps its bound.
    const Begrenzung begrenzung(*kontext_, kontext_->largestIndex(0), std::numeric_limits<std::int32_t>::max());
    return variable.applyIndexMask(begrenzung, indexMaske_, 0);
}

bool RuntimeController::istZugelassen(const IterationVariable& variable) const {
    return !variable.hasMoreNumbers() || !istMaskeAktiv() || kontext_->isAskedForAllNumbers(variable.name());
}

bool RuntimeController::istEinzeln(const RtIdentifierTemplate& t) const {
    return !t.isRepeatable();
}

}  // namespace vindelrules_39_0
