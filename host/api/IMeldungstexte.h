#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

/// The host's message texts by error id, handed to the process operation and valid during that call.
class IMeldungstexte {
public:
    virtual ~IMeldungstexte() = default;

    /// The text of an error id; empty when the host has none.
    virtual std::string getText(std::int32_t id) const = 0;
};

}  // namespace tavo::plugin2::iface
