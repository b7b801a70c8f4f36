#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "host/api/IHostLogger.h"

namespace tavo::standin {

/// The host log: writes every line at or above a level to a stream, one line each, marked with its level.
class StreamLogger : public plugin2::iface::IHostLogger {
public:
    /// `out` must outlive the logger.
    StreamLogger(std::ostream& out, std::int32_t lowestLevel) : out_(out), lowestLevel_(lowestLevel) {}

    void log(std::int32_t level, const std::string& text) override;

private:
    std::ostream& out_;
    std::int32_t lowestLevel_;
};

/// Makes a log sink the one that the host's logger factory gives for as long as this object lives, and
/// restores the earlier one after it. Installations nest; the process has one logger at a time.
class LoggerInstallation {
public:
    explicit LoggerInstallation(plugin2::iface::IHostLogger& logger);
    ~LoggerInstallation();
    LoggerInstallation(const LoggerInstallation&) = delete;
    LoggerInstallation& operator=(const LoggerInstallation&) = delete;

private:
    plugin2::iface::IHostLogger* earlier_;
};

/// The log sink installed now; null when there is none.
plugin2::iface::IHostLogger* installedLogger();

}  // namespace tavo::standin
