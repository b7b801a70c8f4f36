#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tavo::plugin2::iface {

/// Service type numbers under which a plug-in registers its services.
inline constexpr std::int32_t SERVICE_SELECT_LIST = 1;
inline constexpr std::int32_t SERVICE_DATA_PROCESSING = 2;
inline constexpr std::int32_t SERVICE_PROCESSING_INFO = 4;
inline constexpr std::int32_t SERVICE_SCHEMA_RESOLVER = 7;

/// Registration attributes of a service: label to value, sorted by label.
using ServiceAttributes = std::map<std::string, std::string>;

/// The host object handed to the plug-in's initialisation export. It is the host's and is valid only during
/// that call; the host copies whatever it is given.
class IPluginHost {
public:
    virtual ~IPluginHost() = default;

    /// Reports the plug-in's product version, file version and interface version texts.
    virtual void setVersionInformation(const std::string& productVersion, const std::string& fileVersion,
                                       const std::string& interfaceVersion) = 0;

    /// Registers one service: its type number, the name of the factory export that creates it, the plug-in's
    /// name and its attributes. The host finds the factory by that export name.
    virtual void registerService(std::int32_t serviceType, const std::string& factoryName,
                                 const std::string& pluginName, const ServiceAttributes& attributes) = 0;
};

}  // namespace tavo::plugin2::iface
