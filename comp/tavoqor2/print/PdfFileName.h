#pragma once

#include <string>

namespace tavo::plugin2::iface {
class IHostContext;
}

namespace tavo::qor2 {

/// The PDF file of one payload block, from the requested file name (every "/" becomes "\").
/// One block prints to the requested name itself. With several blocks each "%t" of the name is replaced
/// by the block's ticket, or, without "%t", "_" and the ticket go between the name and its extension:
/// 'C:\out\ustva.pdf' with the ticket T1 gives 'C:\out\ustva_T1.pdf'.
/// The ticket comes from the transfer document, so with several blocks a ticket that could lead the file
/// elsewhere (one holding "/", "\", ":" or a control character, or one that is "." or "..") gives the
/// empty text, which callers refuse. The host context is not read.
std::string buildPdfFileName(plugin2::iface::IHostContext* hostContext, const std::string& requestedName,
                             const std::string& ticket, bool severalBlocks);

}  // namespace tavo::qor2
