/*
 * Keeps typed variables in nested stores: reads climb outwards through find, writes stay in the
 * store called. An inner value therefore hides an outer one of the same name only as long as its
 * store exists.
 */
#include "host/standin/print/VariableStore.h"

#include "util/Convert.h"

namespace tavo::standin::print {

const VariableStore::Entry* VariableStore::find(const std::string& name) const {
    // The innermost entry wins, whatever its type.
    for (const VariableStore* store = this; store != nullptr; store = store->outer_) {
        const auto entry = store->entries_.find(name);
        if (entry != store->entries_.end()) return &entry->second;
    }
    return nullptr;
}

bool VariableStore::getStringVariable(const std::string& name, std::string& value) const {
    const Entry* entry = find(name);
    // Nothing is converted: a number asked for as text gives false and leaves `value` untouched,
    // even if an outer store holds text under that name.
    if (entry == nullptr || !std::holds_alternative<std::string>(entry->value)) return false;
    value = std::get<std::string>(entry->value);
    return true;
}

bool VariableStore::getIntVariable(const std::string& name, std::int32_t& value) const {
    const Entry* entry = find(name);
    if (entry == nullptr || !std::holds_alternative<std::int32_t>(entry->value)) return false;
    value = std::get<std::int32_t>(entry->value);
    return true;
}

void VariableStore::setStringVariable(const std::string& name, const std::string& value) {
    entries_[name] = Entry{value, false};
}

void VariableStore::setIntVariable(const std::string& name, std::int32_t value) {
    entries_[name] = Entry{value, false};
}

void VariableStore::setUnsignedVariable(const std::string& name, std::uint32_t value) {
    // Neither typed getter answers an unsigned value; it is reached through find and printedValue.
    entries_[name] = Entry{value, false};
}

void VariableStore::setTemplateVariable(const std::string& name, const std::string& value) {
    entries_[name] = Entry{value, true};
}

std::string printedValue(const VariableStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return util::toString(*number);
    // Only the unsigned alternative is left here.
    return util::toString(std::get<std::uint32_t>(value));
}

}  // namespace tavo::standin::print
