#pragma once

#include <string>

#include "host/api/IHostContext.h"
#include "host/api/ISettings.h"
#include "vindelrules/core/ILogger.h"

namespace tavo::qor2 {

/// The rule runtime's and the payload reader's logger, written into the host log with the prefix "QOR  ":
/// trace at level 0, debug and info at 1, warn at 3, error and fatal at 4. Every line is written whatever
/// the is-enabled answers say; debug and trace count as enabled only while the host's debug-logging setting
/// is set, read anew on every question.
class QorLoggerAdapter : public vindelrules_39_0::ILogger {
public:
    /// Fetches the host's settings for the context once; without them debug and trace are disabled.
    explicit QorLoggerAdapter(plugin2::iface::IHostContext* context);

    void debug(const std::string& text) const override;
    void info(const std::string& text) const override;
    void trace(const std::string& text) const override;
    void warn(const std::string& text) const override;
    void error(const std::string& text) const override;
    void fatal(const std::string& text) const override;

    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const plugin2::iface::ISettings* settings_;
};

}  // namespace tavo::qor2
