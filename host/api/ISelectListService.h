#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

class IHostContext;

/// The select-list service of a plug-in (service type 1): the proposed values of the fields whose values come
/// from an open enumeration. Ownership as for every service.
class ISelectListService {
public:
    virtual ~ISelectListService() = default;

    /// Appends the select-list XML for one field, or for all fields when `feldkennung` is empty, to `ausgabe`.
    /// Answers 0, or 610001008 when there is no select list.
    virtual std::int32_t getSelectList(const std::string& feldkennung, std::string& ausgabe) = 0;

    /// The host context the service was created with, still owned by the service (both give the same).
    virtual IHostContext* getHostContext() const = 0;
    virtual IHostContext* getServiceContext() const = 0;
};

}  // namespace tavo::plugin2::iface
