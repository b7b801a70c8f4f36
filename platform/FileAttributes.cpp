#include "platform/FileAttributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/CodePage.h"
#include "platform/NativePath.h"

namespace tavo::platform {

FileAttributes readFileAttributes(std::string_view path) {
    const std::string native = toNativePath(path);
    // The system reads a C string: a zero byte would silently name a different, shorter path.
    if (native.find('\0') != std::string::npos) return {EINVAL, false};
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) return {errno, false};
    return {0, S_ISDIR(info.st_mode)};
}

FileAttributes readFileAttributes(std::u16string_view path) {
    if (const auto end = path.find(u'\0'); end != std::u16string_view::npos) path = path.substr(0, end);
    const auto narrow = utf16ToCodePage(path);
    if (!narrow) return {EINVAL, false};
    return readFileAttributes(*narrow);
}

}  // namespace tavo::platform
