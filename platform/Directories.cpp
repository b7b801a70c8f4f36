/*
 * Asks the system for the working directory and the environment for the temporary one.
 */
#include "platform/Directories.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tavo::platform {

DirectoryQuery currentDirectory() {
    std::vector<char> buffer(256);
    // ERANGE means the buffer was too small, so it doubles and retries; other errors are returned.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {{}, errno};
        buffer.resize(buffer.size() * 2);
    }
    return {std::string(buffer.data()), 0};
}

std::string tempDirectory() {
    const char* configured = std::getenv("TMPDIR");
    if (configured != nullptr && *configured != '\0') return configured;
    return "/tmp";
}

}  // namespace tavo::platform
