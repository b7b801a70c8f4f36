#pragma once

#include <cstdint>
#include <string>

namespace tavo::print2 {

class BaseObject;

/// Scopes of the print engine's variable stores.
inline constexpr std::int32_t SCOPE_GLOBAL = 1;  ///< one store for the whole print
inline constexpr std::int32_t SCOPE_LOCAL = 2;   ///< one store per template element being rendered

/// A variable store of the print engine. Text, int and unsigned variables share one name space; setting a
/// variable replaces its earlier value and type. Owned by the engine.
class FormatStateVariables {
public:
    virtual ~FormatStateVariables() = default;

    /// The text of a variable into `value`; false, and `value` untouched, when it is not set as text.
    virtual bool getStringVariable(const std::string& name, std::string& value) const = 0;
    /// The number of a variable into `value`; false, and `value` untouched, when it is not set as int.
    virtual bool getIntVariable(const std::string& name, std::int32_t& value) const = 0;
    virtual void setStringVariable(const std::string& name, const std::string& value) = 0;
    virtual void setIntVariable(const std::string& name, std::int32_t value) = 0;
    virtual void setUnsignedVariable(const std::string& name, std::uint32_t value) = 0;
    /// Whether the variable is set, whatever its type.
    virtual bool isVariableSet(const std::string& name) const = 0;
    /// The number of the rendering context that the store belongs to, for log lines.
    virtual std::int32_t getContextId() const = 0;
};

/// The print engine's state while it renders one block. Valid during the call that it is passed to.
class FormatState {
public:
    virtual ~FormatState() = default;

    /// The store of a scope as the element being rendered sees it; null when the engine has none.
    virtual FormatStateVariables* getVariables(std::int32_t scope) = 0;
    /// The store of a scope one element further out: for SCOPE_LOCAL the store of the element that encloses
    /// the current one (the block around a field), for SCOPE_GLOBAL the global store; null when none.
    virtual FormatStateVariables* getEnclosingVariables(std::int32_t scope) = 0;
    /// A service of the engine by name, owned by the engine; null when it has none of that name.
    virtual BaseObject* getService(const std::string& name) = 0;
};

}  // namespace tavo::print2
