#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/IPluginHost.h"

namespace tavo::standin {

/// One service that a plug-in registered.
struct Registration {
    std::int32_t serviceType = 0;
    std::string factoryName;
    std::string pluginName;
    plugin2::iface::ServiceAttributes attributes;
};

/// The version texts that a plug-in reported.
struct Versions {
    std::string product;
    std::string file;
    std::string interface;
};

/// The host object handed to a plug-in's initialisation: it copies what the plug-in reports.
class PluginRegistry : public plugin2::iface::IPluginHost {
public:
    void setVersionInformation(const std::string& productVersion, const std::string& fileVersion,
                               const std::string& interfaceVersion) override;
    void registerService(std::int32_t serviceType, const std::string& factoryName, const std::string& pluginName,
                         const plugin2::iface::ServiceAttributes& attributes) override;

    const Versions& versions() const { return versions_; }
    /// The registrations in the order they were made.
    const std::vector<Registration>& registrations() const { return registrations_; }
    /// The first registration of a service type; null when there is none.
    const Registration* find(std::int32_t serviceType) const;

private:
    Versions versions_;
    std::vector<Registration> registrations_;
};

}  // namespace tavo::standin
