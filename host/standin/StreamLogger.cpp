/*
 * Writes log lines to a stream and keeps one process-wide pointer to the sink in use, which
 * LoggerInstallation swaps and installedLogger reads.
 */
#include "host/standin/StreamLogger.h"

#include <atomic>

namespace tavo::standin {

namespace iface = plugin2::iface;

namespace {

// A static inside the function is set up on first use, so it is ready even for code that runs
// before main.
std::atomic<iface::IHostLogger*>& currentLogger() {
    static std::atomic<iface::IHostLogger*> logger{nullptr};
    return logger;
}

// An unlisted level still gets a mark, so its line is written and not dropped.
const char* levelName(std::int32_t level) {
    switch (level) {
        case iface::LOG_TRACE:
            return "trace";
        case iface::LOG_DETAIL:
            return "detail";
        case iface::LOG_PROGRESS:
            return "progress";
        case iface::LOG_WARNING:
            return "warning";
        case iface::LOG_ERROR:
            return "error";
        default:
            return "level?";
    }
}

}  // namespace

void StreamLogger::log(std::int32_t level, const std::string& text) {
    if (level < lowestLevel_) return;
    // The sink never throws: a line that cannot be written is lost, and the plug-in goes on.
    try {
        out_ << '[' << levelName(level) << "] " << text << '\n';
    } catch (...) {
    }
}

// The exchange stores the new sink and fetches the earlier one in a single step, so no change by
// another thread falls between. The sink is not owned and must outlive this object.
LoggerInstallation::LoggerInstallation(iface::IHostLogger& logger) : earlier_(currentLogger().exchange(&logger)) {}

// Installations must end in reverse order, or an earlier sink is put back while a later one should
// still be in use.
LoggerInstallation::~LoggerInstallation() {
    currentLogger().store(earlier_);
}

// Gives the pointer as it is at this moment; a caller that keeps it does not notice a later change
// of sink.
iface::IHostLogger* installedLogger() {
    return currentLogger().load();
}

}  // namespace tavo::standin
