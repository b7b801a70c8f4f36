#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/data/QORIdentifier.h"
#include "comp/tavoqor2/pipeline/ProcessingStep.h"

namespace tavo::plugin2::iface {
class IHostDefinitionen;
}

namespace tavo::qor2 {

// Steps that enrich a submission: adviser and client fields from the Kz09 field of a block, and the
// recipient that the host sends the submission to.

/// Fills absent adviser and client fields from a Kz09 value of six "*"-separated parts (manufacturer id,
/// adviser name, designation, two telephone parts, client name) and checks the manufacturer id, the whole
/// value when it has five bytes, against the transfer data's (error 89). A value of another shape is
/// logged and enriches nothing; its first part is still compared when it has more than six parts.
class AnreichernKennzahl09 : public INutzdatenProcessingStep {
public:
    explicit AnreichernKennzahl09(QORIdentifier kennzahl09) : kennzahl09_(std::move(kennzahl09)) {}

    std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                         const ProcessingContext& context, ProcessingResult& result) override;

private:
    QORIdentifier kennzahl09_;
};

/// A setter of the transfer data that takes one text.
using TransferDatenSetter = void (plugin2::iface::ITransferDaten::*)(const std::string&);

/// Passes a fixed value to the transfer data through one of its setters.
class AnreichernControlData : public IProcessingStep {
public:
    AnreichernControlData(TransferDatenSetter setter, std::string wert) : setter_(setter), wert_(std::move(wert)) {}

    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;

private:
    TransferDatenSetter setter_;
    std::string wert_;
};

/// Passes the recipient of the first block to the transfer data: for a tax office (type "F") the host's
/// text of its federal state, else the recipient text; and "L" as the recipient kind. A request without
/// blocks is logged and answered with 610001017.
class AnreichernEmpfaenger : public IProcessingStep {
public:
    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
};

/// Passes a recipient to the request's transfer data: for a tax office (type "F") the host's text of the
/// federal state of its first two digits, then "L" as the recipient kind. Both texts count without the
/// blanks around them, as in Empfaenger. Answers 610001038, passing nothing, when the host has no text for
/// that state.
std::int32_t formatEmpfaenger(plugin2::iface::IVorgang& vorgang, const std::string& empfaenger,
                              const std::string& empfaengerId, const plugin2::iface::IHostDefinitionen& definitionen);

}  // namespace tavo::qor2
