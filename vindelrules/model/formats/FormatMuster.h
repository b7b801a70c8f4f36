#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/core/pattern/Pattern.h"

namespace vindelrules_39_0 {

/// The bound of one match of a format pattern. Valid values of the most demanding pattern of the field
/// tables need about 1,300 steps; a value that makes a pattern backtrack without end fails here, and then
/// counts as not matching, instead of holding the check for seconds.
inline constexpr std::uint32_t kFormatMatchLimit = 10'000;

/// Whether the whole value matches the pattern within kFormatMatchLimit.
bool passtGanz(const Pattern& muster, const std::string& wert);

}  // namespace vindelrules_39_0
