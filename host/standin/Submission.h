#pragma once

#include <cstdint>
#include <string>

#include "host/api/IVindelDataProcessingService.h"
#include "host/standin/TransferDaten.h"

namespace tavo::standin {

/// The answer of a data-processing service to one submission.
struct CheckResult {
    std::int32_t code = 0;
    /// The result XML; empty unless the code is a success code.
    std::string ergebnisXml;
};

/// Whether a result code is one of success: 0, errors found (610001002) or only hints (610001003).
bool isSuccessCode(std::int32_t code);

/// Reads and processes one transfer document with a data-processing service, over the host's reference data
/// and message texts. The transfer data come from the document's header and the caller's wishes; a header
/// that cannot be read still goes to the plug-in, which gives the code. Processing follows only a read that
/// answered 0; before it, the payload list goes to the host log when the caller asks for that. Throws HostError
/// when an exception leaves the service.
CheckResult check(plugin2::iface::IVindelDataProcessingService& service, std::string transferXml,
                  const Auftrag& auftrag);

/// Reads and processes like `check`, with printing requested, and only when processing answered 0 or only
/// hints (610001003) prints every payload block through the host's print engine. The caller's Auftrag gives
/// the PDF file name, from which the plug-in names each block's PDF, and whether the print is a preview.
/// A print that fails gives its own code, and then no result XML. Throws HostError when an exception leaves
/// the service.
CheckResult checkAndPrint(plugin2::iface::IVindelDataProcessingService& service, std::string transferXml,
                          Auftrag auftrag);

}  // namespace tavo::standin
