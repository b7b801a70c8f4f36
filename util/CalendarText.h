#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Shared by the calendar classes' formatting and parsing; not part of the library's interface.
namespace tavo::util::detail {

/// The number in decimal, its digits zero-padded to the width; a "-" stays in front of the zeros.
std::string padded(std::int64_t value, std::size_t width);

/// Replaces every occurrence of the placeholder, searching on after each inserted value.
void replacePlaceholder(std::string& text, std::string_view placeholder, std::string_view value);

/// The three pieces of "a<sep>b<sep>c", each read with toInt (boost::bad_lexical_cast when one is no whole
/// decimal number; a missing piece is empty and fails as well).
struct ThreeNumbers {
    std::int32_t first, second, third;
};
ThreeNumbers parseThreeNumbers(std::string_view text, char separator);

}  // namespace tavo::util::detail
