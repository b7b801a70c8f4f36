/*
 * Passes the log lines of the rule runtime on to the host log, mapping the runtime's levels to
 * those of the host. The lines go through logRuntime to hostLog, which asks for the sink anew each
 * time.
 */
#include "comp/tavoqor2/log/QorLoggerAdapter.h"

#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

void logRuntime(std::int32_t level, const std::string& text) {
    hostLog(level, "QOR  " + text);
}

}  // namespace

// The settings pointer is fetched once and kept, so the host's settings must stay valid as long as
// the adapter is used.
QorLoggerAdapter::QorLoggerAdapter(iface::IHostContext* context) : settings_(getSettings(context)) {}

void QorLoggerAdapter::debug(const std::string& text) const {
    logRuntime(iface::LOG_DETAIL, text);
}
// Shares the host level of debug, so the two cannot be told apart in the host log.
void QorLoggerAdapter::info(const std::string& text) const {
    logRuntime(iface::LOG_DETAIL, text);
}
void QorLoggerAdapter::trace(const std::string& text) const {
    logRuntime(iface::LOG_TRACE, text);
}
void QorLoggerAdapter::warn(const std::string& text) const {
    logRuntime(iface::LOG_WARNING, text);
}
void QorLoggerAdapter::error(const std::string& text) const {
    logRuntime(iface::LOG_ERROR, text);
}
void QorLoggerAdapter::fatal(const std::string& text) const {
    logRuntime(iface::LOG_ERROR, text);
}

// Answers true just when the host has settings, knows the key and holds true for it. The flag is
// read on each call; debug and trace do not check it themselves, so that is up to the caller.
bool QorLoggerAdapter::isDebugEnabled() const {
    bool enabled = false;
    return settings_ != nullptr && settings_->getBool(setting::LOG_DEBUG, enabled) == iface::SETTING_KNOWN && enabled;
}

}  // namespace tavo::qor2
