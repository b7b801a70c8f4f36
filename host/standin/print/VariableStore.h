#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "host/api/FormatState.h"

namespace tavo::standin::print {

/// One variable store of the engine. A store sees through to the store it lies in: a field's store answers
/// what its block's store or the global store holds, unless it sets the name itself. Setting always writes
/// into this store.
class VariableStore final : public print2::FormatStateVariables {
public:
    using Value = std::variant<std::string, std::int32_t, std::uint32_t>;

    /// `outer` must outlive the store; null for the global store.
    VariableStore(std::int32_t contextId, const VariableStore* outer) : contextId_(contextId), outer_(outer) {}

    bool getStringVariable(const std::string& name, std::string& value) const override;
    bool getIntVariable(const std::string& name, std::int32_t& value) const override;
    void setStringVariable(const std::string& name, const std::string& value) override;
    void setIntVariable(const std::string& name, std::int32_t value) override;
    void setUnsignedVariable(const std::string& name, std::uint32_t value) override;
    bool isVariableSet(const std::string& name) const override { return find(name) != nullptr; }
    std::int32_t getContextId() const override { return contextId_; }

    /// Sets a text that is template text itself, so that its "${...}" are expanded where it is printed. Any
    /// later set of the name makes it a plain value again.
    void setTemplateVariable(const std::string& name, const std::string& value);

    struct Entry {
        Value value;
        bool templateText = false;
    };
    /// The variable as this store sees it; null when it is set nowhere.
    const Entry* find(const std::string& name) const;

private:
    std::int32_t contextId_;
    const VariableStore* outer_;
    std::map<std::string, Entry> entries_;
};

/// A value as it is printed: text as it stands, numbers in decimal.
std::string printedValue(const VariableStore::Value& value);

}  // namespace tavo::standin::print
