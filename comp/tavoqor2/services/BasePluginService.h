#pragma once

#include "host/api/IHostContext.h"

namespace tavo::qor2 {

/// The frame of every service that the plug-in hands to the host, over one host service interface.
/// The service owns the host context it was created with (which may be null) and deletes it with itself;
/// both host-context operations of the interface give that same pointer, ownership staying here.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(plugin2::iface::IHostContext* hostContext) : hostContext_(hostContext) {}
    ~BasePluginService() override {
        delete hostContext_;
        hostContext_ = nullptr;
    }
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IHostContext* getHostContext() const override { return hostContext_; }
    plugin2::iface::IHostContext* getServiceContext() const override { return hostContext_; }

private:
    plugin2::iface::IHostContext* hostContext_;
};

}  // namespace tavo::qor2
