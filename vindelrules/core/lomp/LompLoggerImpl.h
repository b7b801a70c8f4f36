#pragma once

#include <iosfwd>
#include <string>

#include "vindelrules/core/ILogger.h"

/// The logger of a check that the runtime model runs for a pre-filled return: it passes every line to the
/// caller's logger, unfiltered, when there is one, and otherwise writes the levels that are enabled to a
/// stream (the standard error stream unless a test gives another) as "LEVEL::" and the text on a line.
/// Without a delegate warn, error and fatal are enabled; with one, the levels are the delegate's answers at
/// construction. Delegate and stream are borrowed.
class LompLoggerImpl : public vindelrules_39_0::ILogger {
public:
    explicit LompLoggerImpl(const vindelrules_39_0::ILogger* delegate);
    LompLoggerImpl(const vindelrules_39_0::ILogger* delegate, std::ostream& stream);

    void debug(const std::string& text) const override;
    void info(const std::string& text) const override;
    void trace(const std::string& text) const override;
    void warn(const std::string& text) const override;
    void error(const std::string& text) const override;
    void fatal(const std::string& text) const override;

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void schreibe(bool aktiv, const char* praefix, const std::string& text) const;

    std::ostream* stream_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
    const vindelrules_39_0::ILogger* delegate_;
};
