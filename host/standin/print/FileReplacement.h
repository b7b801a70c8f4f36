#pragma once

#include <string>
#include <string_view>

namespace tavo::standin::print {

/// Writes `content` to `path`, a native file name, through a new temporary file in the same directory
/// that is flushed to disk and then renamed over `path`, so that a reader sees either the earlier file
/// or the whole new one. Throws std::runtime_error naming the path and the reason when any step fails;
/// the temporary file is removed then and a file already at `path` is left as it was.
void replaceFile(const std::string& path, std::string_view content);

}  // namespace tavo::standin::print
