#pragma once

#include <string>

namespace vindelrules_39_0 {

/// The control information of one payload, which the payload reader fills from the data-type root and the
/// attachment element: the payload's kind ("art"), its version, and the version of its attachment part.
/// The caller implements and owns it.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setArt(std::string art) = 0;
    virtual void setVersion(std::string version) = 0;
    /// What `setAnhaengeVersion` stored last; the reader relies on reading it back during the same read.
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(std::string version) = 0;
};

}  // namespace vindelrules_39_0
