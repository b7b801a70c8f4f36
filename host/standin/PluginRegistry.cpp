/*
 * Stores what a plug-in reports during its initialisation, so that the host can later find a
 * factory name by service type.
 */
#include "host/standin/PluginRegistry.h"

namespace tavo::standin {

// A later call replaces all three texts.
void PluginRegistry::setVersionInformation(const std::string& productVersion, const std::string& fileVersion,
                                           const std::string& interfaceVersion) {
    versions_ = {productVersion, fileVersion, interfaceVersion};
}

// A type registered twice is stored twice; find then gives the earlier entry.
void PluginRegistry::registerService(std::int32_t serviceType, const std::string& factoryName,
                                     const std::string& pluginName,
                                     const plugin2::iface::ServiceAttributes& attributes) {
    registrations_.push_back({serviceType, factoryName, pluginName, attributes});
}

// The pointer leads into the vector, so a further registerService can make it invalid.
const Registration* PluginRegistry::find(std::int32_t serviceType) const {
    for (const Registration& registration : registrations_) {
        if (registration.serviceType == serviceType) return &registration;
    }
    return nullptr;
}

}  // namespace tavo::standin
