#pragma once

#include <string>

#include "vindelrules/core/pattern/Pattern.h"
#include "vindelrules/core/pattern/PatternMatcher.h"

namespace vindelrules_39_0 {

/// Whether the pattern matches the whole text. Verifier patterns are fixed and small, so they keep the
/// matcher's standard match limit.
inline bool passt(const Pattern& muster, const std::string& text) {
    return PatternMatcher(muster, text).matches();
}

}  // namespace vindelrules_39_0
