#pragma once

#include <cstdint>
#include <vector>

namespace tavo::plugin2::iface {
class IHostContext;
class IPluginHost;
class IProcessingInfoService;
class ISchemaResolverService;
class ISelectListService;
class IVindelDataProcessingService;
}  // namespace tavo::plugin2::iface

// What the six entry points of the library do (Exports.cpp only forwards to these).
namespace tavo::ustva {

/// The name under which the plug-in registers its services.
inline constexpr char kPluginName[] = "UStVA_2021";

/// The export names of the four factories, as the host finds them.
inline constexpr char kDataProcessingFactory[] = "tavo_plugin_get_dataprocessing_service_ustva";
inline constexpr char kProcessingInfoFactory[] = "tavo_plugin_get_processinginformation_service_ustva";
inline constexpr char kSchemaResolverFactory[] = "tavo_plugin_get_schema_resolver_service_ustva";
inline constexpr char kSelectListFactory[] = "tavo_plugin_get_selectlistservice_ustva";

/// Reports the version texts to the host and registers the four services with the attributes of the rule
/// set: select list, processing information and schema resolver, then data processing, the only one whose
/// attributes also carry "Druckvorlage-Information". The versions are reported before the validator is first
/// built, so that a host learns them even when building it fails; exceptions of the validator reach the host.
void initialise(plugin2::iface::IPluginHost& host);

/// Appends the service types of the plug-in that the host asks for: data processing only.
void appendTypes(std::vector<std::int32_t>& types);

/// The factories: each makes a new service that owns `hostContext` and that the host owns.
plugin2::iface::IVindelDataProcessingService* createDataProcessingService(plugin2::iface::IHostContext* hostContext);
plugin2::iface::IProcessingInfoService* createProcessingInfoService(plugin2::iface::IHostContext* hostContext);
plugin2::iface::ISchemaResolverService* createSchemaResolverService(plugin2::iface::IHostContext* hostContext);
plugin2::iface::ISelectListService* createSelectListService(plugin2::iface::IHostContext* hostContext);

}  // namespace tavo::ustva
