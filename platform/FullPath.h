#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::platform {

/// The absolute form of a path, in native form: a relative path is taken from the current directory,
/// then "." and empty components are dropped and ".." removes the component before it (at the root it
/// stays at the root). The work is purely textual, so the path need not exist and links are not followed.
/// Nothing when the current directory cannot be read, the path holds a zero byte, or the result with
/// its terminating zero needs more than `bufferSize` bytes.
std::optional<std::string> fullPath(std::string_view path, std::size_t bufferSize);

}  // namespace tavo::platform
