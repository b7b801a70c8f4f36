#pragma once

#include <string_view>

namespace tavo::platform {

/// What the system says about one path: whether it is a directory, or why it could not be asked.
struct FileAttributes {
    int error = 0;  ///< 0 when the attributes were read, else the errno of the failed query
    bool directory = false;
};

/// The attributes of the object a path names, the path in the plug-in's form (see toNativePath).
/// A path with a zero byte names no object and fails with EINVAL.
FileAttributes readFileAttributes(std::string_view path);

/// The same for a UTF-16 path, which may carry its terminating zero. A text that does not convert
/// to the file API's code page names no object and fails with EINVAL.
FileAttributes readFileAttributes(std::u16string_view path);

}  // namespace tavo::platform
