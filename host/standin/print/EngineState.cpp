#include "host/standin/print/EngineState.h"

namespace tavo::standin::print {

EngineState::EngineState() : global_(nextContextId_++, nullptr) {}

print2::FormatStateVariables* EngineState::getVariables(std::int32_t scope) {
    if (scope == print2::SCOPE_GLOBAL) return &global_;
    if (scope == print2::SCOPE_LOCAL && !locals_.empty()) return locals_.back().get();
    return nullptr;
}

print2::FormatStateVariables* EngineState::getEnclosingVariables(std::int32_t scope) {
    if (scope == print2::SCOPE_GLOBAL) return &global_;
    if (scope == print2::SCOPE_LOCAL && locals_.size() >= 2) return locals_[locals_.size() - 2].get();
    return nullptr;
}

print2::BaseObject* EngineState::getService(const std::string& name) {
    for (const auto& [serviceName, service] : services_)
        if (serviceName == name) return service;
    return nullptr;
}

void EngineState::addService(const std::string& name, print2::BaseObject& service) {
    services_.emplace_back(name, &service);
}

EngineState::LocalScope::LocalScope(EngineState& state)
    : state_(state),
      variables_(
          *state_.locals_.emplace_back(std::make_unique<VariableStore>(state_.nextContextId_++, &state_.current()))) {}

}  // namespace tavo::standin::print
