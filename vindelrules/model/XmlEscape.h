#pragma once

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

/// The text with "&", the double quote, "'", "<" and ">" written as "&amp;", "&quot;", "&apos;", "&lt;" and
/// "&gt;"; every other byte, UTF-8 sequences included, stays as it is.
std::string xmlEscape(std::string_view text);

}  // namespace vindelrules_39_0
