/*
 * Removes the long-path prefix before turning backslashes into slashes, since the prefix is
 * matched by its backslashes.
 */
#include "platform/NativePath.h"

namespace tavo::platform {

std::string toNativePath(std::string_view path) {
    constexpr std::string_view kLongPathPrefix = "\\\\?\\";
    if (path.starts_with(kLongPathPrefix)) path.remove_prefix(kLongPathPrefix.size());
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

}  // namespace tavo::platform
