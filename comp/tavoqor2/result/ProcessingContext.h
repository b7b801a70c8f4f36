#pragma once

namespace tavo::plugin2::iface {
class IHostContext;
class IHostDefinitionen;
class IMeldungstexte;
}  // namespace tavo::plugin2::iface

namespace tavo::qor2 {

/// The host objects of one process call, handed to every processing step. It owns none of them; all
/// must outlive the context. The host context may be null (the host factories are then asked with null).
class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::IHostContext* hostContext, const plugin2::iface::IHostDefinitionen& definitionen,
                      const plugin2::iface::IMeldungstexte& meldungstexte)
        : hostContext_(hostContext), definitionen_(&definitionen), meldungstexte_(&meldungstexte) {}

    /// The host context of the service, for the host factories.
    plugin2::iface::IHostContext* getHostContext() const { return hostContext_; }
    /// The host's reference data about tax numbers, tax offices and federal states.
    const plugin2::iface::IHostDefinitionen& getHostDefinitionen() const { return *definitionen_; }
    /// The host's message texts by error id.
    const plugin2::iface::IMeldungstexte& getMeldungstexte() const { return *meldungstexte_; }

private:
    plugin2::iface::IHostContext* hostContext_;
    const plugin2::iface::IHostDefinitionen* definitionen_;
    const plugin2::iface::IMeldungstexte* meldungstexte_;
};

}  // namespace tavo::qor2
