#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/tavoqor2/pipeline/ProcessingStep.h"
#include "comp/tavoqor2/pipeline/ProcessingSteps.h"

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tavo::ustva {

/// The pipeline of one submission of this plug-in, built for one process call: ticket check, print
/// write-access check, comparison of the blocks (or, for "UStVADueZWP", refusal of collective data), then
/// per block the checks of payload version, recipient type, tax numbers, inserted fields, the rules and
/// the Kz09 enrichment, and last the recipient passed to the host.
class UStVAProcessingSteps : public qor2::IProcessingStep {
public:
    /// Reads the assessment year of the validator's meta model ("VZ"); a "VZ" that is no text throws
    /// boost::bad_any_cast, one without digits std::invalid_argument. The validator must outlive the steps.
    UStVAProcessingSteps(const vindelrules_39_0::IVRValidator& validator, const std::string& datenart);

    std::int32_t process(plugin2::iface::IVorgang& vorgang, const qor2::ProcessingContext& context,
                         qor2::ProcessingResult& result) override {
        return steps_->process(vorgang, context, result);
    }

    /// The steps it holds: a look into the pipeline goes through `getSteps`.
    const qor2::ProcessingSteps& getSteps() const { return *steps_; }

private:
    std::unique_ptr<qor2::ProcessingSteps> steps_;
};

}  // namespace tavo::ustva
