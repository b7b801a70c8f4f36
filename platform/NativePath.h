#pragma once

#include <string>
#include <string_view>

namespace tavo::platform {

/// Turns a path text in the plug-in's form ("\" separators, optionally the long-path prefix "\\?\")
/// into the form the operating system expects. Every system call on a path goes through this.
std::string toNativePath(std::string_view path);

}  // namespace tavo::platform
