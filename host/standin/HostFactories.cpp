// The host objects that a plug-in asks for by number (host/api/HostFactories.h).
#include "host/api/HostFactories.h"

#include <unistd.h>

#include <iostream>

#include "host/standin/FileSystemObject.h"
#include "host/standin/HostContext.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/TerminalProgress.h"

namespace tavo::plugin2::iface {

namespace {

// A context of another class, or a null one, fails the cast and gives null. Otherwise the pointer
// leads to the context's own settings, and nothing is allocated.
void* settings(IHostContext* context) {
    auto* hostContext = dynamic_cast<standin::HostContext*>(context);
    return hostContext == nullptr ? nullptr : toFactory<FACTORY_SETTINGS>(&hostContext->settings());
}

// Every call makes a new object and keeps no pointer to it, so the caller holds the only one.
void* fileSystem(IHostContext* /*context*/) {
    return toFactory<FACTORY_FILE_SYSTEM>(new standin::FileSystemObject);
}

void* progress(IHostContext* /*context*/) {
    return toFactory<FACTORY_PROGRESS>(new standin::TerminalProgress(std::cerr, ::isatty(STDERR_FILENO) == 1));
}

// Unlike the two factories above, this makes no new object: all callers share the installed sink,
// and installedLogger gives null while there is none.
void* logger(IHostContext* /*context*/) {
    return toFactory<FACTORY_LOGGER>(standin::installedLogger());
}

}  // namespace

// An unknown id gives null, so the result must be tested before it is called.
FactoryFunc getFactoryFuncById(std::int32_t id) {
    switch (id) {
        case FACTORY_SETTINGS:
            return settings;
        case FACTORY_FILE_SYSTEM:
            return fileSystem;
        case FACTORY_PROGRESS:
            return progress;
        case FACTORY_LOGGER:
            return logger;
        default:
            return nullptr;
    }
}

}  // namespace tavo::plugin2::iface
