#pragma once

#include <string>

namespace tavo::platform {

/// A directory the system names, in native form, or the errno of the failed query.
struct DirectoryQuery {
    std::string path;
    int error = 0;
};

/// The process's current working directory.
DirectoryQuery currentDirectory();

/// The directory for temporary files: $TMPDIR when it is set and not empty, else /tmp.
/// Neither is checked for existence, so the query itself never fails.
std::string tempDirectory();

}  // namespace tavo::platform
