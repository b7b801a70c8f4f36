/*
 * Makes a path absolute, then splits it at slashes and rebuilds it from the components that
 * remain. With /x as current directory, a/../b becomes /x/a/../b and ends as /x/b.
 */
#include "platform/FullPath.h"

#include <vector>

#include "platform/Directories.h"
#include "platform/NativePath.h"

namespace tavo::platform {

std::optional<std::string> fullPath(std::string_view path, std::size_t bufferSize) {
    std::string native = toNativePath(path);
    if (native.find('\0') != std::string::npos) return std::nullopt;
    if (!native.starts_with('/')) {
        const DirectoryQuery current = currentDirectory();
        if (current.error != 0) return std::nullopt;
        native = current.path + "/" + native;
    }

    // These views point into native, which must stay unchanged until the result is built.
    std::vector<std::string_view> components;
    std::string_view rest = native;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            if (!components.empty()) components.pop_back();
            continue;
        }
        components.push_back(component);
    }

    std::string result;
    for (const std::string_view component : components) {
        result += '/';
        result += component;
    }
    // No component is left for inputs such as "/" or "/..".
    if (result.empty()) result = "/";
    // The extra one counts the terminating zero: "/x/b" needs a bufferSize of at least 5.
    if (result.size() + 1 > bufferSize) return std::nullopt;
    return result;
}

}  // namespace tavo::platform
