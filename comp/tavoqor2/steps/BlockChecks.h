#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "comp/tavoqor2/checks/Sammeldaten.h"
#include "comp/tavoqor2/data/QORIdentifier.h"
#include "comp/tavoqor2/pipeline/ProcessingStep.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

namespace tavo::qor2 {

// Checks that the pipeline runs on every payload block besides the rule validator. An error entry for
// the user goes into the processing result with the code 610001002, which lets processing go on; any
// other failure code ends it.

/// A header or payload attribute of the block, trimmed, must be one of the accepted values.
class CheckContent : public INutzdatenProcessingStep {
public:
    /// The accepted values are `erwartet` split at ",", ":" and ";". A failing value adds an error entry
    /// with the id and message, and answers 610001002.
    CheckContent(std::string feldName, QORDatenGetter getter, const std::string& erwartet, std::int32_t fehlerId,
                 std::string meldung);
    /// As above, but a failing value answers `resultCode` and adds no entry (unless the code is 610001002).
    CheckContent(std::string feldName, QORDatenGetter getter, const std::string& erwartet, std::int32_t resultCode);

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override;

private:
    std::string feldName_;
    QORDatenGetter getter_;
    std::vector<std::string> erlaubt_;
    std::int32_t fehlerId_;
    std::string meldung_;
    std::int32_t code_;
};

/// The first four digits of a tax number must be the tax-office recipient of the block (error 80).
/// An empty tax number, or a recipient that is not a tax office, passes.
class CheckStNr : public INutzdatenProcessingStep {
public:
    explicit CheckStNr(QORIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override;

private:
    QORIdentifier steuernummer_;
};

/// Refuses a payload that holds fields which the meta model marks as inserted ("J" or "P"), 610301106,
/// after logging every such field. Unknown fields are only warned about; a failing meta model answers
/// 610001032.
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    /// The meta model is borrowed and must outlive the step.
    explicit CheckEingefuegtKennzeichen(const vindelrules_39_0::IMetaDatenartVZApp& meta) : meta_(&meta) {}

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override;

private:
    enum class Kennzeichnung : std::uint8_t { Unbekannt, Eingefuegt, Keine };

    /// What the meta model says of the field; throws what the model throws.
    Kennzeichnung kennzeichnungOf(const std::string& pfad);

    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
    // The meta model does not change while the step lives, and every block names the same fields,
    // so each field name is looked up once. A step serves one processing run, in one thread.
    std::unordered_map<std::string, Kennzeichnung> kennzeichnungen_;
};

}  // namespace tavo::qor2
