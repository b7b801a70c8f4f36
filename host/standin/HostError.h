#pragma once

#include <stdexcept>
#include <string>

namespace tavo::standin {

/// A failure of the host itself: a library that does not load or lacks an entry point, a service the
/// plug-in did not register, an exception that left a service, a schema that does not inflate.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

/// Runs one call into a plug-in service and turns whatever leaves it into a HostError that names the
/// operation, so that no exception of the plug-in travels further into the host.
template <class Call>
auto callService(const char* operation, Call&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& e) {
        throw HostError(std::string(operation) + " threw: " + e.what());
    } catch (...) {
        throw HostError(std::string(operation) + " threw an exception of unknown type");
    }
}

}  // namespace tavo::standin
