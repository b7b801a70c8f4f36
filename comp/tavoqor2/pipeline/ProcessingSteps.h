#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "comp/tavoqor2/pipeline/Composite.h"
#include "comp/tavoqor2/pipeline/ProcessingStep.h"

namespace tavo::qor2 {

/// A named sequence of whole-request steps. It runs its children in order, merging their codes, and stops
/// at the first code that is no success code; its start and end are logged with its name. Its `isA`
/// answer is the sum of its children's.
class ProcessingSteps : public IProcessingStep, public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
    std::int32_t isA(const std::string& typeName) const override { return countInChildren(typeName); }

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// A sequence of per-block steps, run as ProcessingSteps runs its children. Only a named sequence logs
/// its start and end.
class NutzdatenProcessingSteps : public INutzdatenProcessingStep, public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name = {}) : name_(std::move(name)) {}

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override;
    std::int32_t isA(const std::string& typeName) const override { return countInChildren(typeName); }

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

}  // namespace tavo::qor2
