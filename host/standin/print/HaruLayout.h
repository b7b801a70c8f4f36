#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "host/standin/print/LineBreaking.h"
#include "host/standin/print/PageWriter.h"

// The measures of the libharu page writer's layout, in millimetres unless said otherwise.
namespace tavo::standin::print::layout {

inline constexpr double kFlowTop = kMarginTop;
inline constexpr double kFlowBottom = kPageHeight - kMarginBottom;
inline constexpr double kFlowHeight = kFlowBottom - kFlowTop;
/// A line is 1.2 times its font size; its baseline lies low enough in it to leave room for the descenders.
inline constexpr double kLineSpacing = 1.2;
inline constexpr double kBaselineDepth = 0.95;
inline constexpr double kCellGap = 2.0;
inline constexpr double kBoxPadding = 2.0;
inline constexpr double kRuleGap = 0.8;
/// Line widths in points.
inline constexpr double kThinLine = 0.5;
inline constexpr double kFrameLine = 0.7;
/// 300 points are more than 10 cm: a larger font is a fault of the page description, not a layout.
inline constexpr double kLargestSize = 300.0;

inline double lineHeight(const TextStyle& style) {
    return style.size * kLineSpacing * kMillimetresPerPoint;
}

/// A length from the page description, which has no sensible negative or infinite value.
inline double length(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

/// Throws std::invalid_argument for a font size that cannot be laid out.
inline void checkSize(const TextStyle& style) {
    if (!(style.size > 0.0 && style.size <= kLargestSize)) {
        throw std::invalid_argument("font size " + std::to_string(style.size) + " is not between 0 and 300 points");
    }
}

}  // namespace tavo::standin::print::layout
