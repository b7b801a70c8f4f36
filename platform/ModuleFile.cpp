#include "platform/ModuleFile.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace tavo::platform {

std::string moduleFileName(const void* address) {
    Dl_info info{};
    link_map* module = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 || module == nullptr) {
        return {};
    }
    // The loader records the main program under an empty name.
    if (module->l_name == nullptr || module->l_name[0] == '\0') return executableFileName();
    return module->l_name;
}

std::string executableFileName() {
    constexpr std::size_t kInitialSize = 260;
    constexpr std::size_t kMaximumSize = std::size_t{5} * 1024 * 1024;
    for (std::size_t size = kInitialSize; size <= kMaximumSize; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // readlink truncates silently; a name that fills the buffer may have been cut.
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    }
    return {};
}

}  // namespace tavo::platform
