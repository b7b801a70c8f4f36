#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/print/DruckvorlageInfo.h"

namespace tavo::plugin2::iface {
class IHostContext;
}

namespace tavo::qor2::PrintUtils {

/// The page description of a print: the host's template setting when it holds XML text (it contains
/// "<?xml"), else the text of the file that it names, else (setting empty or unreadable) the stored
/// template `stream` of `compressedSize` bytes inflated to `info.unkomprimierteGroesse` bytes.
/// A setting that is neither XML nor the path of a file is answered unchanged.
/// Answers false, with an error line and an empty `description`, only when the stored template does not
/// inflate. What the host's file status throws (TavoException) is not caught.
bool getPageDescription(plugin2::iface::IHostContext* hostContext, const unsigned char* stream,
                        std::int32_t compressedSize, const DruckvorlageInfo& info, std::string& description);

}  // namespace tavo::qor2::PrintUtils
