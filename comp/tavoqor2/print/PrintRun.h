#pragma once

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tavo::print2 {
class ObjectFactory;
}

namespace tavo::plugin2::iface {
class IHostContext;
class IHostDefinitionen;
class IPrintEngine;
class IVorgang;
}  // namespace tavo::plugin2::iface

namespace tavo::qor2 {

/// Prints the request's payload blocks in turn, one PDF each, from the page description, and answers 0 when
/// every block printed (also for none). The first block that fails ends the run with its code; later
/// blocks are not printed. A block fails with the engine's non-zero code, with 610001001 when the engine
/// throws a standard exception, and with 610001032 when its ticket gives no safe file name. A request
/// without the plug-in's payload list answers 610001001.
/// Each block is offered through a PrintDaten view, which re-indexes it. The errors of building a view or a
/// file name, and exceptions of other types, are not caught.
std::int32_t runPrint(plugin2::iface::IHostContext* hostContext, plugin2::iface::IVorgang& vorgang,
                      plugin2::iface::IPrintEngine& engine, const print2::ObjectFactory& factory,
                      plugin2::iface::IHostDefinitionen& definitionen, const std::string& pageDescription,
                      const vindelrules_39_0::IVRValidator* validator);

}  // namespace tavo::qor2
