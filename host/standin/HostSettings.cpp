/*
 * Keeps a table of typed settings that is filled with defaults at construction and gains or loses
 * no key afterwards. Writing goes through set, which picks the parser by the type stored with the
 * key and changes only the matching value member. Reading goes through three typed getters that
 * share one lookup, find, which checks key and type and sets the answer code. A bad write throws,
 * while a bad read only answers a code.
 */
#include "host/standin/HostSettings.h"

#include <charconv>
#include <stdexcept>

namespace tavo::standin {

namespace iface = plugin2::iface;

// Each entry carries all three value members, but only the one that fits its type is read. A new
// setting has to be added here, since set refuses a key that is not in the map.
HostSettings::HostSettings()
    : settings_{
          // The moment that rules take as now, "yyyyMMddHHmmss"; empty: the clock.
          {"test.datum", {Type::Text, "", 0, false}},
          // A print template of the caller's own, as XML text or a file path; empty: the stored one.
          {"druck.vorlage", {Type::Text, "", 0, false}},
          {"ergebnis.maxFehler", {Type::Number, "", 20, false}},
          {"ergebnis.maxHinweise", {Type::Number, "", 20, false}},
          {"schema.version", {Type::Number, "", 11, false}},
          {"log.debug", {Type::Flag, "", 0, false}},
      } {}

void HostSettings::set(const std::string& key, const std::string& value) {
    const auto found = settings_.find(key);
    if (found == settings_.end()) {
        std::string known;
        for (const auto& [name, setting] : settings_) known += (known.empty() ? "" : ", ") + name;
        throw std::invalid_argument("unknown setting '" + key + "' (known: " + known + ")");
    }
    Setting& setting = found->second;
    switch (setting.type) {
        case Type::Text:
            setting.text = value;
            return;
        case Type::Number: {
            std::int32_t number = 0;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            // from_chars stops at the first character it cannot use, so the end is compared as
            // well: "12a" parses as 12 but stops at "a" and is refused. A leading blank or "+" and
            // a value beyond 32 bits fail too. The stored number is assigned only after this test,
            // so a refused value leaves it as it was.
            if (value.empty() || error != std::errc() || stop != end) {
                throw std::invalid_argument("setting '" + key + "' takes a whole number, not '" + value + "'");
            }
            setting.number = number;
            return;
        }
        case Type::Flag:
            // The comparison is exact: "True" and "1" both throw.
            if (value != "true" && value != "false") {
                throw std::invalid_argument("setting '" + key + "' takes true or false, not '" + value + "'");
            }
            setting.flag = value == "true";
            return;
    }
}

std::map<std::string, HostSettings::Type> HostSettings::keys() const {
    std::map<std::string, Type> keys;
    for (const auto& [key, setting] : settings_) keys.emplace(key, setting.type);
    return keys;
}

// Sets the answer on every path and gives a setting only when key and type both fit, so the
// getters need no test besides the one for null.
const HostSettings::Setting* HostSettings::find(const std::string& key, Type type, std::int32_t& answer) const {
    const auto found = settings_.find(key);
    if (found == settings_.end()) {
        answer = SETTING_UNKNOWN;
        return nullptr;
    }
    if (found->second.type != type) {
        answer = SETTING_OTHER_TYPE;
        return nullptr;
    }
    answer = iface::SETTING_KNOWN;
    return &found->second;
}

// For an unknown key, too, the caller's value keeps what it held, so a caller can put its own
// fallback there first.
std::int32_t HostSettings::getString(const std::string& key, std::string& value) const {
    std::int32_t answer = SETTING_UNKNOWN;
    if (const Setting* setting = find(key, Type::Text, answer)) value = setting->text;
    return answer;
}

std::int32_t HostSettings::getInt(const std::string& key, std::int32_t& value) const {
    std::int32_t answer = SETTING_UNKNOWN;
    if (const Setting* setting = find(key, Type::Number, answer)) value = setting->number;
    return answer;
}

std::int32_t HostSettings::getBool(const std::string& key, bool& value) const {
    std::int32_t answer = SETTING_UNKNOWN;
    if (const Setting* setting = find(key, Type::Flag, answer)) value = setting->flag;
    return answer;
}

}  // namespace tavo::standin
