#pragma once

#include <string>

namespace tavo::platform {

/// The file of the loaded module (the executable or a shared library) whose image contains `address`,
/// in native form; the empty text when no module contains it. The module's reference count is not touched.
std::string moduleFileName(const void* address);

/// The file of the process's main executable, in native form; the empty text when it cannot be read.
std::string executableFileName();

}  // namespace tavo::platform
