#pragma once

#include <cstdint>

namespace tavo::cli {

/// Exit statuses of the command.
inline constexpr int EXIT_OK = 0;      ///< success, or only hints
inline constexpr int EXIT_ERRORS = 1;  ///< the submission has errors
inline constexpr int EXIT_FAILED = 2;  ///< any failure: of the plug-in, the host or the command line

/// The meaning of a plug-in result code in a few words; "unknown failure" for a code outside the family.
const char* meaningOf(std::int32_t code);

/// The exit status for a plug-in result code: EXIT_OK for 0 and 610001003, EXIT_ERRORS for 610001002,
/// EXIT_FAILED for every other code.
int exitStatusOf(std::int32_t code);

}  // namespace tavo::cli
