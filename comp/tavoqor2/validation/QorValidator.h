#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/pipeline/ProcessingStep.h"
#include "comp/tavoqor2/validation/QorApplikationsbedingung.h"
#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IVRValidator.h"

namespace tavo::qor2 {

/// The pipeline step that runs the generated rule validator over one payload block: it builds the
/// validation mode of the request (rule kind from the wanted entries, a test date from the settings), the
/// result sink, logger and reference-data adapters, calls the validator and answers 610001002 when errors
/// were found, 610001003 when only hints were, else 0. Errors and hints reach the processing result.
/// Failures: 610001019 for a test date in a real case, 610001861 for a test date that cannot be read,
/// 610001032 when the validator raises ValidatorException or, in declaration mode, for a block that is no
/// declaration data or a meta model that fails; any other exception leaves the step.
class QorValidator : public INutzdatenProcessingStep {
public:
    /// The validator is borrowed and must outlive the step. `erklaerung` selects declaration data.
    QorValidator(const vindelrules_39_0::IVRValidator& validator, bool erklaerung);

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override {
        return validate(transferDaten, block, context, result);
    }

    std::int32_t validate(const plugin2::iface::ITransferDaten& transferDaten, const QORDaten& block,
                          const ProcessingContext& context, ProcessingResult& result) const;

    /// Registers a named condition that the rules may ask; the step owns it. A second condition under the
    /// same name takes the name over.
    void addApplikationsbedingung(const std::string& name, std::unique_ptr<QorApplikationsbedingung> bedingung);

    /// Gives every registered condition, in the order of registration, the objects of one run.
    void initApplikationsbedingungen(const plugin2::iface::ITransferDaten& transferDaten,
                                     const vindelrules_39_0::IDaten& block, const ProcessingContext& context,
                                     vindelrules_39_0::IErgebnis& ergebnis) const;

private:
    vindelrules_39_0::ApplikationsBedingungen bedingungen_;
    std::vector<std::unique_ptr<QorApplikationsbedingung>> besitz_;
    const vindelrules_39_0::IVRValidator& validator_;
    bool erklaerung_;
};

}  // namespace tavo::qor2
