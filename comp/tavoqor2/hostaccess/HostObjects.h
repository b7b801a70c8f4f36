#pragma once

#include <memory>

#include "host/api/IHostContext.h"
#include "host/api/IHostLogger.h"
#include "host/api/IProgress.h"
#include "host/api/ISettings.h"

namespace tavo::qor2 {

// The host objects that every part of the plug-in asks for. The factories of the log sink and of the
// settings are looked up once per process (safely under concurrent first calls); each call then asks the
// factory anew.

/// The host's log sink; null when the host offers none. Owned by the host.
plugin2::iface::IHostLogger* getLogger();

/// The host's settings for a host context; null when the host offers none. Owned by the host.
const plugin2::iface::ISettings* getSettings(plugin2::iface::IHostContext* context);

/// A new progress object for a host context; null when the host offers none.
std::unique_ptr<plugin2::iface::IProgress> createProgress(plugin2::iface::IHostContext* context);

}  // namespace tavo::qor2
