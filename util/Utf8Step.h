#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The walk over a text by positions that the code-point functions share: one decoded code point,
// or one position that does not decode (see util/Utf8.h).

namespace tavo::util::detail {

struct Utf8Step {
    char16_t codePoint;  // meaningful only when decoded
    std::size_t length;  // bytes of this position, at least 1
    bool decoded;
};

/// The position that starts at byte position (which must lie before the end of the text).
Utf8Step stepAt(std::string_view text, std::size_t position);

/// The byte offsets at which the positions of the text start.
std::vector<std::size_t> positionStarts(std::string_view text);

/// The decodable code points of a set text.
std::vector<char16_t> setMembers(std::string_view set);

bool isMember(const std::vector<char16_t>& members, const Utf8Step& step);

}  // namespace tavo::util::detail
