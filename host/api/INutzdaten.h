#pragma once

#include <string>

namespace tavo::plugin2::iface {

/// The host's view of one payload block of a submission. The plug-in implements it; the host only reads the
/// ticket.
class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    /// The block's payload ticket, as the transfer document gives it (possibly empty).
    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// The payload list of one submission. The plug-in creates it when it reads a submission and hands it to the
/// request object (IVorgang), which owns it until the request ends; the plug-in fetches it back to process
/// it. The host never looks inside: it only keeps it, dumps it and destroys it.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Writes the list and its blocks to the host log.
    virtual void dump() const = 0;
};

}  // namespace tavo::plugin2::iface
