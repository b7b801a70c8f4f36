#pragma once

#include <stdexcept>
#include <string>

#include "host/cli/Commands.h"
#include "host/standin/HostSettings.h"
#include "host/standin/PluginLibrary.h"
#include "host/standin/StreamLogger.h"

namespace tavo::cli {

/// A fault of the command's use: an unknown setting, a value of the wrong type, a file that cannot be read,
/// output that cannot be written.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

/// The plug-in library that the command loads: the one the build puts into ../lib beside the command's own
/// folder, so that the command works from any directory.
std::string pluginPath();

/// One run of the command over the plug-in: the settings, the host log on stderr, and the loaded library.
/// Members are destroyed in reverse order, so services made from the library must not outlive the run.
class CommandRun {
public:
    /// Applies the settings first, so that a wrong one is reported before anything is loaded.
    /// Throws UsageError for a setting that is not KEY=VALUE, unknown, or of the wrong type; HostError when
    /// the library does not load.
    explicit CommandRun(const CommonOptions& options);

    standin::HostSettings& settings() { return settings_; }
    standin::PluginLibrary& library() { return library_; }

private:
    static standin::HostSettings settingsFrom(const CommonOptions& options);

    standin::HostSettings settings_;
    standin::StreamLogger logger_;
    standin::LoggerInstallation installation_;
    standin::PluginLibrary library_;
};

/// Writes the answer to stdout and flushes it; throws UsageError when that fails.
void writeAnswer(const std::string& text);

/// Writes the last line for a code of the plug-in to stderr and answers the exit status for it.
int reportCode(std::int32_t code);

}  // namespace tavo::cli
