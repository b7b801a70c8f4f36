/*
 * Sets up what one verb needs to call the plug-in and carries the outcome back to the process. A
 * run turns the options into host settings, installs the stderr log and only then loads the
 * library; afterwards the verbs send text through writeAnswer and codes through reportCode.
 */
#include "host/cli/CommandRun.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "host/cli/ResultCodes.h"

namespace tavo::cli {

std::string pluginPath() {
    std::error_code error;
    // The link names the real executable even when it was started through a symbolic link.
    const std::filesystem::path command = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw UsageError("cannot find the command's own folder: " + error.message());
    return (command.parent_path() / ".." / "lib" / TAVO_PLUGIN_FILE).lexically_normal().string();
}

CommandRun::CommandRun(const CommonOptions& options)
    : settings_(settingsFrom(options)),
      logger_(std::cerr, options.logLevel),
      installation_(logger_),
      library_(pluginPath()) {}

standin::HostSettings CommandRun::settingsFrom(const CommonOptions& options) {
    standin::HostSettings settings;
    for (const std::string& setting : options.settings) {
        // The first '=' splits, so a value may hold more of them: "a=b=c" sets a to "b=c".
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos) throw UsageError("--set takes KEY=VALUE, not '" + setting + "'");
        try {
            settings.set(setting.substr(0, equals), setting.substr(equals + 1));
        } catch (const std::invalid_argument& e) {
            throw UsageError(e.what());
        }
    }
    return settings;
}

void writeAnswer(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Buffered text may fail only at the flush, on a full disk for example.
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        throw UsageError("cannot write the answer to stdout");
    }
}

int reportCode(std::int32_t code) {
    std::cerr << "result " << code << ": " << meaningOf(code) << std::endl;
    return exitStatusOf(code);
}

}  // namespace tavo::cli
