#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/services/BasePluginService.h"
#include "comp/ustva/Druckvorlage.h"
#include "host/api/IVindelDataProcessingService.h"

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tavo::ustva {

/// The data-processing service of UStVA 2021: reads a submission into payload blocks, runs the pipeline
/// over them and answers the result XML with its code. It catches nothing: an earlier result XML that
/// cannot be read leaves `process` as qor2::XmlError, and so does any other exception of the pipeline.
class UStVADataProcessingService : public qor2::BasePluginService<plugin2::iface::IVindelDataProcessingService> {
public:
    /// The validator and the print template are borrowed and must outlive the service.
    UStVADataProcessingService(const vindelrules_39_0::IVRValidator& validator,
                               const GespeicherteDruckvorlage& druckvorlage, plugin2::iface::IHostContext* hostContext);

    std::int32_t read(plugin2::iface::IVorgang& vorgang, std::int32_t reserved) override;
    /// Not supported: 610001018.
    std::int32_t transform(plugin2::iface::IVorgang& vorgang, std::int32_t modus) override;
    std::int32_t transformXml(plugin2::iface::IVorgang& vorgang, const std::string& eingabe,
                              std::string& ausgabe) override;
    /// Replaces `ergebnisXml` by the new result XML only for a success code; always sets `zusatzAusgabe`.
    std::int32_t process(plugin2::iface::IVorgang& vorgang, plugin2::iface::IHostDefinitionen& definitionen,
                         plugin2::iface::IMeldungstexte& meldungstexte, std::string& ergebnisXml,
                         std::string& zusatzAusgabe) override;
    /// Prints one PDF per payload block (qor2::runPrint) from the host's template setting or else the stored
    /// template, with the UStVA fixation, the attendants and the tax-office condition at the engine's disposal.
    /// A stored template that does not inflate is never printed from: 610001001.
    std::int32_t print(plugin2::iface::IVorgang& vorgang, plugin2::iface::IHostDefinitionen& definitionen,
                       plugin2::iface::IPrintEngine& engine) override;

private:
    const vindelrules_39_0::IVRValidator* validator_;
    const GespeicherteDruckvorlage* druckvorlage_;
};

}  // namespace tavo::ustva
