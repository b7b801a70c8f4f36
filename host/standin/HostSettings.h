#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/api/ISettings.h"

namespace tavo::standin {

/// Answers of a settings read besides SETTING_KNOWN.
inline constexpr std::int32_t SETTING_UNKNOWN = 1;
inline constexpr std::int32_t SETTING_OTHER_TYPE = 2;

/// The host's settings: a fixed set of keys, each with its type and default, and nothing else.
/// A key is known with its default from construction on; `set` changes its value. Reads of a key under
/// another type than its own answer SETTING_OTHER_TYPE and leave the value untouched.
class HostSettings : public plugin2::iface::ISettings {
public:
    enum class Type { Text, Number, Flag };

    HostSettings();

    /// Sets a known key from its text form: a text as it stands, a number in decimal digits with an optional
    /// "-", a flag as "true" or "false". Throws std::invalid_argument, naming the key, for an unknown key or a
    /// value that is not of the key's type.
    void set(const std::string& key, const std::string& value);

    /// The keys with their types, in key order.
    std::map<std::string, Type> keys() const;

    std::int32_t getString(const std::string& key, std::string& value) const override;
    std::int32_t getInt(const std::string& key, std::int32_t& value) const override;
    std::int32_t getBool(const std::string& key, bool& value) const override;

private:
    struct Setting {
        Type type;
        std::string text;
        std::int32_t number = 0;
        bool flag = false;
    };

    const Setting* find(const std::string& key, Type type, std::int32_t& answer) const;

    std::map<std::string, Setting> settings_;
};

}  // namespace tavo::standin
