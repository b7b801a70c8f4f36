#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/IProcessingInfoService.h"
#include "host/api/ISchemaResolverService.h"
#include "host/api/ISelectListService.h"
#include "host/api/IVindelDataProcessingService.h"
#include "host/standin/HostSettings.h"
#include "host/standin/PluginRegistry.h"

namespace tavo::standin {

/// Xerces for the life of the object: the host initialises it for the process before a plug-in runs, and
/// ends it after. Scopes nest.
class XercesScope {
public:
    XercesScope();
    ~XercesScope();
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

/// A plug-in library, loaded and initialised. Services are created through the factories that the plug-in
/// registered, found by their export names; each new service gets a host context over the given settings,
/// which must outlive it. Every service, and every object the plug-in handed over (payload lists), must be
/// destroyed before the library, since their code lives in it.
class PluginLibrary {
public:
    /// Loads the library, asks for its service types and initialises it with a registry. Throws HostError
    /// when it does not load, lacks an initialisation entry point, or its initialisation fails.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const PluginRegistry& registry() const { return registry_; }
    /// The service types that the library offers, as it reported them.
    const std::vector<std::int32_t>& types() const { return types_; }

    /// New services; throw HostError when the service is not registered, its factory is not exported, or the
    /// factory fails or gives nothing.
    std::unique_ptr<plugin2::iface::IVindelDataProcessingService> createDataProcessing(HostSettings& settings);
    std::unique_ptr<plugin2::iface::IProcessingInfoService> createProcessingInfo(HostSettings& settings);
    std::unique_ptr<plugin2::iface::ISchemaResolverService> createSchemaResolver(HostSettings& settings);
    std::unique_ptr<plugin2::iface::ISelectListService> createSelectList(HostSettings& settings);

private:
    template <class Service>
    std::unique_ptr<Service> create(std::int32_t serviceType, HostSettings& settings);

    void* symbol(const std::string& name) const;

    XercesScope xerces_;
    void* handle_ = nullptr;
    PluginRegistry registry_;
    std::vector<std::int32_t> types_;
};

}  // namespace tavo::standin
