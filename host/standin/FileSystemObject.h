#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/api/IFileSystemObject.h"

namespace tavo::standin {

/// A file of the host's file system. Paths are the plug-in's texts ("\" separators) and reach the system
/// through tavo::platform::toNativePath.
///
/// `create` makes a new, empty file and never opens or truncates an existing one. `release` removes the file
/// that `create` made when it is still that file and still empty, so that a probe for write access leaves
/// nothing behind; a file that something has written to since is kept.
class FileSystemObject : public plugin2::iface::IFileSystemObject {
public:
    void setPath(const std::string& path) override;
    const std::string& getPath() const override { return path_; }

    /// ACCESS_EXISTS and ACCESS_WRITE; any other mode is refused.
    bool checkAccess(std::int32_t mode) const override;
    bool create() override;
    bool release(std::int32_t mode) override;
    bool readFile(std::string& content) const override;

private:
    // The file that `create` made: its native path and its identity on the device.
    struct Probe {
        std::string nativePath;
        dev_t device;
        ino_t inode;
    };

    std::string path_;
    std::optional<Probe> probe_;
};

}  // namespace tavo::standin
