#pragma once

#include <cstdint>

#include "comp/tavoqor2/pipeline/ProcessingStep.h"

namespace tavo::qor2 {

// Checks of a submission's payload list as a whole, run before the per-block steps. They report by
// result code and log line only and write no entry into the result XML. Each answers 610001017 when the
// request holds no payload list of the plug-in's own type.

/// No payload ticket may occur twice (610001865); an empty list is an internal error (610001032).
class CheckNutzdatenTickets : public IProcessingStep {
public:
    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
};

/// When printing is requested, the PDF file of every block must be creatable or writable (610501004).
/// A file that did not exist is created and released again through the host's file-system object.
/// Without printing it answers 0 at once, looking at nothing else.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
};

/// For data types that allow no collective data: the submission must hold exactly one block (610301110).
class NoSammeldatenAllowed : public IProcessingStep {
public:
    std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                         ProcessingResult& result) override;
};

}  // namespace tavo::qor2
