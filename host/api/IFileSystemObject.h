#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

/// Access modes of `IFileSystemObject::checkAccess`.
inline constexpr std::int32_t ACCESS_EXISTS = 0;
inline constexpr std::int32_t ACCESS_WRITE = 2;

/// A file of the host's file system, host object number 3. A new object per factory call, owned and deleted
/// by the caller. Set a path before anything else.
class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual void setPath(const std::string& path) = 0;
    virtual const std::string& getPath() const = 0;

    /// Whether the file at the path grants the access mode (ACCESS_EXISTS, ACCESS_WRITE).
    virtual bool checkAccess(std::int32_t mode) const = 0;

    /// Creates the file at the path; true on success. Never truncates an existing file.
    virtual bool create() = 0;

    /// Releases what `create` left behind; `mode` is 0. The answer says whether something was released.
    virtual bool release(std::int32_t mode) = 0;

    /// Reads the whole file at the path into `content`; true on success.
    virtual bool readFile(std::string& content) const = 0;
};

}  // namespace tavo::plugin2::iface
