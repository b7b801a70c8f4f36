#pragma once

#include <string>

namespace tavo::plugin2::iface {

class IHostContext;

/// The processing-information service of a plug-in (service type 4): named facts about the data type, as
/// texts. Ownership as for every service: the plug-in's factory creates it, the host destroys it.
class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    /// True and the value when the key is present; false and `value` untouched when not.
    virtual bool get(const std::string& key, std::string& value) const = 0;

    /// Adds an entry; what the service does with a key it already holds is the service's to state.
    virtual void set(const std::string& key, const std::string& value) = 0;

    /// The host context the service was created with, still owned by the service (both give the same).
    virtual IHostContext* getHostContext() const = 0;
    virtual IHostContext* getServiceContext() const = 0;
};

}  // namespace tavo::plugin2::iface
