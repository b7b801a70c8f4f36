#pragma once

namespace tavo::plugin2::iface {

/// The host's context of one service. The host hands it to the service's factory export; from then on the
/// service owns it, deletes it with itself and passes it to the host factories (HostFactories.h).
/// Its content is the host's.
class IHostContext {
public:
    virtual ~IHostContext() = default;
};

}  // namespace tavo::plugin2::iface
