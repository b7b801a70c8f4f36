#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavo::cli {

/// What every verb takes: settings as KEY=VALUE and the lowest level of the host log that is shown.
struct CommonOptions {
    std::vector<std::string> settings;
    std::int32_t logLevel = 4;
};

/// Which entries the result XML of a check holds.
enum class Only { All, Errors, Hints };

// The verbs. Each writes its answer to stdout and the host log to stderr, ends stderr with the line
// "result <code>: <meaning>" where the plug-in gave a code, and answers the exit status. A failure of the
// host or the command line gives one line on stderr and EXIT_FAILED.

/// Reads and processes a transfer document; "-" reads stdin. stdout gets the result XML, and nothing when
/// the code is a failure.
int runCheck(const CommonOptions& options, const std::string& file, Only only);

/// Reads and processes a transfer document with printing requested, and prints it when processing found
/// no errors: one PDF per payload block, named by the plug-in from `pdf`. Streams, the last line and the
/// exit status are those of runCheck; a failed print gives the print's code.
int runPrint(const CommonOptions& options, const std::string& file, const std::string& pdf, bool preview);

/// The plug-in's versions, registrations with their attributes, and processing information.
int runInfo(const CommonOptions& options);

/// Creates the folder and writes the plug-in's schemas, inflated, and the host's basis schemas into it;
/// stdout gets the path of each file written.
int runSchemas(const CommonOptions& options, const std::string& directory);

/// The select-list XML of one field, or of all fields without one.
int runSelectList(const CommonOptions& options, const std::optional<std::string>& field);

}  // namespace tavo::cli
