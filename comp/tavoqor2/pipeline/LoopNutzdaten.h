#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/tavoqor2/pipeline/ProcessingStep.h"
#include "comp/tavoqor2/pipeline/ProcessingSteps.h"

namespace tavo::qor2 {

/// Runs its per-block steps once for every payload block of the request, in order, and stops at the first
/// block whose code is no success code. Answers 610001017 when the request holds no payload list of the
/// plug-in's own type. Progress goes to the host's progress object, when it offers one.
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}

    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
    std::int32_t isA(const std::string& typeName) const override {
        return steps_->isA(typeName) + isOfType(*this, typeName);
    }

    /// The per-block steps it runs.
    const NutzdatenProcessingSteps& getSteps() const { return *steps_; }

private:
    std::unique_ptr<NutzdatenProcessingSteps> steps_;
};

}  // namespace tavo::qor2
