#pragma once

#include "host/api/IHostContext.h"
#include "host/standin/HostSettings.h"

namespace tavo::standin {

/// The host context of one service: the settings that the host factories give for it. The service owns
/// the context; the settings belong to the host and must outlive the service.
class HostContext : public plugin2::iface::IHostContext {
public:
    explicit HostContext(HostSettings& settings) : settings_(settings) {}

    HostSettings& settings() const { return settings_; }

private:
    HostSettings& settings_;
};

}  // namespace tavo::standin
