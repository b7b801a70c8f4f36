// The six entry points of the library, with C linkage; nothing else is exported (exports.map).
#include <cstdint>
#include <vector>

#include "comp/ustva/Plugin.h"

#define TAVO_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = tavo::plugin2::iface;

/// Reports the versions and registers the services; always true.
TAVO_EXPORT bool tavo_plugin2_initialize(iface::IPluginHost* host) {
    tavo::ustva::initialise(*host);
    return true;
}

/// Appends the service types that the plug-in offers to the caller's list.
TAVO_EXPORT void tavo_plugin_get_types(std::vector<std::int32_t>* types) {
    tavo::ustva::appendTypes(*types);
}

// The factories: each gives a new service that the host owns and that owns the host context from now on.

TAVO_EXPORT iface::IVindelDataProcessingService* tavo_plugin_get_dataprocessing_service_ustva(
    iface::IHostContext* hostContext) {
    return tavo::ustva::createDataProcessingService(hostContext);
}

TAVO_EXPORT iface::IProcessingInfoService* tavo_plugin_get_processinginformation_service_ustva(
    iface::IHostContext* hostContext) {
    return tavo::ustva::createProcessingInfoService(hostContext);
}

TAVO_EXPORT iface::ISchemaResolverService* tavo_plugin_get_schema_resolver_service_ustva(
    iface::IHostContext* hostContext) {
    return tavo::ustva::createSchemaResolverService(hostContext);
}

TAVO_EXPORT iface::ISelectListService* tavo_plugin_get_selectlistservice_ustva(iface::IHostContext* hostContext) {
    return tavo::ustva::createSelectListService(hostContext);
}
