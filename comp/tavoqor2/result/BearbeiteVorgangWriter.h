#pragma once

#include <string>

namespace tavo::plugin2::iface {
class IHostContext;
class ITransferDaten;
}  // namespace tavo::plugin2::iface

namespace tavo::qor2 {

class ProcessingResult;

/// Namespace of the result XML.
inline constexpr const char* kBearbeiteVorgangNamespace = "http://tavo.example/TavoXML/1.0/TavoBearbeiteVorgang";

/// The result XML "TavoBearbeiteVorgang" of a processing result: the error entries and the hint entries
/// that the transfer data want, in their order, each up to its limit from the host settings (20 when the
/// setting is unknown or negative). The empty
/// success element Erfolg closes a document without hint entries, unless error entries exist and are
/// wanted: a submission with errors is never answered with Erfolg, even when its error limit is 0.
std::string writeBearbeiteVorgang(plugin2::iface::IHostContext* hostContext,
                                  const plugin2::iface::ITransferDaten& transferDaten, const ProcessingResult& result);

}  // namespace tavo::qor2
