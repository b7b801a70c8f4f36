#pragma once

#include <string>

#include "vindelrules/core/pattern/Pattern.h"

namespace vindelrules_39_0 {

/// The process-wide compiled pattern for `text`, compiled without extra options on its first request.
/// The reference stays valid for the life of the process. Safe to call from several threads; a text that
/// does not compile throws the Pattern error on every request and is never stored.
const Pattern& getCachedPattern(const std::string& text);

}  // namespace vindelrules_39_0
