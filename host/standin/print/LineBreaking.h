#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::standin::print {

/// Millimetres in a point.
inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;

/// The advance widths of a single-byte font, in thousandths of its size, by byte.
struct FontMetrics {
    std::array<std::uint16_t, 256> widths{};

    /// The width of `text` in millimetres at `size` points.
    double textWidth(std::string_view text, double size) const;
};

/// Breaks a single-byte text into lines no wider than `width` millimetres: at blanks, which it does not
/// keep at a break and which it folds into one between words, and at every line feed. A word wider than
/// the line is cut after the last character that fits, and a line always takes at least one character,
/// so that any width ends the text. An empty text gives no line; an empty line between line feeds stays.
std::vector<std::string> breakLines(std::string_view text, const FontMetrics& metrics, double size, double width);

}  // namespace tavo::standin::print
