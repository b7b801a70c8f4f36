#pragma once

#include <string>
#include <string_view>

namespace tavo::util::test {

enum Utf16Order { kLittleEndian, kBigEndian };

/// An ASCII text in UTF-16 of the given byte order, without a byte-order mark.
inline std::string utf16(std::string_view ascii, Utf16Order order) {
    std::string bytes;
    for (const char c : ascii) {
        if (order == kBigEndian) bytes.push_back('\0');
        bytes.push_back(c);
        if (order == kLittleEndian) bytes.push_back('\0');
    }
    return bytes;
}

}  // namespace tavo::util::test
