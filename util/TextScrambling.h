#pragma once

#include <string>
#include <string_view>

// A reversible disguise for texts kept in settings; it hides them from a casual look, it does not
// protect them.

namespace tavo::util {

/// A text of twice the length, of the letters "A" to "P": each byte is mixed with the byte at the
/// other end of the text and with a fixed key.
std::string scrambleText(std::string_view text);

/// The text that scrambleText was given; the empty text for a text that scrambleText cannot have
/// produced.
std::string unscrambleText(std::string_view scrambled);

}  // namespace tavo::util
