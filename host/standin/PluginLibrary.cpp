/*
 * Loads a plug-in with dlopen, initialises it and creates services through the factories it
 * registers. The constructor finds the fixed entry points, collects the service types and lets the
 * plug-in fill the registry. Later each create method looks its service type up in that registry,
 * resolves the factory's export name and calls the factory with a new host context. Calls into the
 * plug-in go through callService, so their exceptions arrive as HostError.
 */
#include "host/standin/PluginLibrary.h"

#include <dlfcn.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "host/standin/HostContext.h"
#include "host/standin/HostError.h"

namespace tavo::standin {

namespace iface = plugin2::iface;

namespace {

// The entry points that every plug-in exports under these names; its factories it names itself.
constexpr char kInitialize[] = "tavo_plugin2_initialize";
constexpr char kGetTypes[] = "tavo_plugin_get_types";

using InitializeFunc = bool (*)(iface::IPluginHost*);
using GetTypesFunc = void (*)(std::vector<std::int32_t>*);
// An exported symbol carries no type, so nothing checks that a factory really has this signature
// for the chosen Service.
template <class Service>
using ServiceFactory = Service* (*)(iface::IHostContext*);

}  // namespace

XercesScope::XercesScope() {
    xercesc::XMLPlatformUtils::Initialize();
}

// PluginLibrary declares its scope as the first member, so this runs last there, after the library
// is closed.
XercesScope::~XercesScope() {
    xercesc::XMLPlatformUtils::Terminate();
}

PluginLibrary::PluginLibrary(const std::string& path) {
    // RTLD_NOW resolves all undefined functions at once, so a missing one fails here and not in
    // the middle of a later call. RTLD_LOCAL keeps the plug-in's symbols from serving libraries
    // loaded after it.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = ::dlerror();
        throw HostError("cannot load " + path + ": " + (reason == nullptr ? "unknown reason" : reason));
    }
    // The destructor does not run when a constructor throws, so the handler has to close the
    // library itself. By then callService has replaced any exception of the plug-in with a
    // HostError, and the one thrown on needs no code from the unloaded library.
    try {
        const auto initialize = reinterpret_cast<InitializeFunc>(symbol(kInitialize));
        // This entry point is optional: without it the list of types stays empty and loading goes
        // on. It is asked before initialisation.
        if (const auto getTypes = reinterpret_cast<GetTypesFunc>(::dlsym(handle_, kGetTypes))) {
            callService(kGetTypes, [&] { getTypes(&types_); });
        }
        const bool initialised = callService(kInitialize, [&] { return initialize(&registry_); });
        if (!initialised) throw HostError(std::string(kInitialize) + " answered false");
    } catch (...) {
        ::dlclose(handle_);
        throw;
    }
}

PluginLibrary::~PluginLibrary() {
    ::dlclose(handle_);
}

// A null address counts as a missing export, so callers can cast the result and call it without a
// test.
void* PluginLibrary::symbol(const std::string& name) const {
    ::dlerror();
    void* address = ::dlsym(handle_, name.c_str());
    if (address == nullptr) throw HostError("the plug-in exports no " + name);
    return address;
}

// Service and serviceType must belong together, because the factory's address is cast without a
// check. The public methods below keep each pair in one place.
template <class Service>
std::unique_ptr<Service> PluginLibrary::create(std::int32_t serviceType, HostSettings& settings) {
    const Registration* registration = registry_.find(serviceType);
    if (registration == nullptr) {
        throw HostError("the plug-in registered no service of type " + std::to_string(serviceType));
    }
    // The export is resolved before the context is made, so a missing factory throws without
    // leaving a context behind.
    const auto factory = reinterpret_cast<ServiceFactory<Service>>(symbol(registration->factoryName));
    // The context belongs to the plug-in from the factory call on, also when the factory fails: a context
    // lost then is better than one deleted twice.
    std::unique_ptr<Service> service(callService(
        registration->factoryName.c_str(), [&] { return factory(std::make_unique<HostContext>(settings).release()); }));
    if (!service) throw HostError(registration->factoryName + " gave no service");
    return service;
}

// The settings are passed on by reference to the context of the new service; the same object can
// serve several services.
std::unique_ptr<iface::IVindelDataProcessingService> PluginLibrary::createDataProcessing(HostSettings& settings) {
    return create<iface::IVindelDataProcessingService>(iface::SERVICE_DATA_PROCESSING, settings);
}

std::unique_ptr<iface::IProcessingInfoService> PluginLibrary::createProcessingInfo(HostSettings& settings) {
    return create<iface::IProcessingInfoService>(iface::SERVICE_PROCESSING_INFO, settings);
}

std::unique_ptr<iface::ISchemaResolverService> PluginLibrary::createSchemaResolver(HostSettings& settings) {
    return create<iface::ISchemaResolverService>(iface::SERVICE_SCHEMA_RESOLVER, settings);
}

std::unique_ptr<iface::ISelectListService> PluginLibrary::createSelectList(HostSettings& settings) {
    return create<iface::ISelectListService>(iface::SERVICE_SELECT_LIST, settings);
}

}  // namespace tavo::standin
