#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/FormatState.h"
#include "host/standin/print/VariableStore.h"

namespace tavo::standin::print {

/// The engine's state while it prints one block: the global store, the stack of local stores of the
/// elements being rendered, and the services by name.
class EngineState final : public print2::FormatState {
public:
    EngineState();

    print2::FormatStateVariables* getVariables(std::int32_t scope) override;
    print2::FormatStateVariables* getEnclosingVariables(std::int32_t scope) override;
    print2::BaseObject* getService(const std::string& name) override;

    VariableStore& global() { return global_; }
    /// The innermost store: the current local one, or the global store outside any element.
    VariableStore& current() { return locals_.empty() ? global_ : *locals_.back(); }

    /// Offers a service under a name; the service must outlive the state.
    void addService(const std::string& name, print2::BaseObject& service);

    /// Opens a local store inside the current one for as long as it lives.
    class LocalScope {
    public:
        explicit LocalScope(EngineState& state);
        ~LocalScope() { state_.locals_.pop_back(); }
        LocalScope(const LocalScope&) = delete;
        LocalScope& operator=(const LocalScope&) = delete;

        /// The scope's own store, also while scopes inside it are open.
        VariableStore& variables() { return variables_; }

    private:
        EngineState& state_;
        VariableStore& variables_;
    };

private:
    std::int32_t nextContextId_ = 1;
    VariableStore global_;
    std::vector<std::unique_ptr<VariableStore>> locals_;
    std::vector<std::pair<std::string, print2::BaseObject*>> services_;
};

}  // namespace tavo::standin::print
