#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

/// Answer of a settings read: the setting is known and the value was filled.
inline constexpr std::int32_t SETTING_KNOWN = 0;

/// The host's settings, host object number 1. Owned by the host: the plug-in never deletes it.
/// Each read answers SETTING_KNOWN and fills the value when the host knows the key; any other answer leaves
/// the value untouched.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual std::int32_t getString(const std::string& key, std::string& value) const = 0;
    virtual std::int32_t getInt(const std::string& key, std::int32_t& value) const = 0;
    virtual std::int32_t getBool(const std::string& key, bool& value) const = 0;
};

}  // namespace tavo::plugin2::iface
