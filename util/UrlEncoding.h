#pragma once

#include <string>
#include <string_view>

namespace tavo::util {

/// Every byte below 0x20 or from 0x80 on, and each of "$&+,/:;=?@ #%", as "%" and two upper-case
/// hexadecimal digits; other bytes unchanged.
std::string urlEncode(std::string_view text);

/// Each "%" and the hexadecimal digits among the (up to) two characters after it as one byte.
/// Throws std::invalid_argument ("invalid stoi argument") when no hexadecimal digit follows.
std::string urlDecode(std::string_view text);

}  // namespace tavo::util
