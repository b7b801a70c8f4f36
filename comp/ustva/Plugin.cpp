/*
 * Announces the plug-in to the host and builds its services on demand. At initialisation the
 * validator supplies the attributes under which the four factories are registered; later each
 * factory call allocates one service. The select list and data-processing services borrow the
 * process-wide validator, the latter also the stored print template.
 */
#include "comp/ustva/Plugin.h"

#include <memory>

#include "comp/tavoqor2/services/PluginAttributes.h"
#include "comp/tavoqor2/services/ProcessingInfoService.h"
#include "comp/tavoqor2/services/SelectListService.h"
#include "comp/ustva/Druckvorlage.h"
#include "comp/ustva/SchemaResolverService.h"
#include "comp/ustva/UStVADataProcessingService.h"
#include "comp/ustva/UStVAValidator.h"
#include "host/api/IPluginHost.h"
#include "util/Version.h"

namespace tavo::ustva {

namespace iface = plugin2::iface;

void initialise(iface::IPluginHost& host) {
    host.setVersionInformation("33, 2, 4, 0", "2020, 11, 8, 4", util::interfaceVersionString());

    // The first getValidator() call may construct the validator and throw; no service has been
    // registered at this point.
    iface::ServiceAttributes attributes = qor2::buildPluginAttributes(getValidator());
    host.registerService(iface::SERVICE_SELECT_LIST, kSelectListFactory, kPluginName, attributes);
    host.registerService(iface::SERVICE_PROCESSING_INFO, kProcessingInfoFactory, kPluginName, attributes);
    host.registerService(iface::SERVICE_SCHEMA_RESOLVER, kSchemaResolverFactory, kPluginName, attributes);
    // One map serves all four calls, so this entry must come after the first three, or those
    // services would be registered with it too.
    attributes["Druckvorlage-Information"] = qor2::serialiseDruckvorlageInfo(druckvorlageInfo());
    host.registerService(iface::SERVICE_DATA_PROCESSING, kDataProcessingFactory, kPluginName, attributes);
}

void appendTypes(std::vector<std::int32_t>& types) {
    types.push_back(iface::SERVICE_DATA_PROCESSING);
}

iface::IVindelDataProcessingService* createDataProcessingService(iface::IHostContext* hostContext) {
    return new UStVADataProcessingService(getValidator(), gespeicherteDruckvorlage(), hostContext);
}

iface::IProcessingInfoService* createProcessingInfoService(iface::IHostContext* hostContext) {
    // The unique_ptr holds the service while the settings are made, so an exception on the way
    // frees it; release() then hands it to the host.
    auto service = std::make_unique<qor2::ProcessingInfoService>(hostContext);
    service->set("verfahren", "VindelAnmeldung");
    service->set("datenArt", "UStVA");
    service->set("allowNonAuthenticatedTransmission", "false");
    service->set("allowAuthenticatedTransmission", "true");
    service->set("allowPrinting", "true");
    service->set("validateXmlFull", "true");
    return service.release();
}

iface::ISchemaResolverService* createSchemaResolverService(iface::IHostContext* hostContext) {
    return new az2021::SchemaResolverService(hostContext);
}

iface::ISelectListService* createSelectListService(iface::IHostContext* hostContext) {
    return new qor2::SelectListService(getValidator(), hostContext);
}

}  // namespace tavo::ustva
