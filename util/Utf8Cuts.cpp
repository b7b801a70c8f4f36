#include <string>
#include <vector>

#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {
namespace {

// The byte offset at which position n starts, the text's length when it has n or fewer positions.
std::size_t offsetOfPosition(std::string_view text, std::size_t n) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < n && offset < text.size(); ++i) offset += detail::stepAt(text, offset).length;
    return offset;
}

// The byte offset at which the n-th position from the end starts, 0 when the text has n or fewer.
std::size_t offsetOfPositionFromEnd(std::string_view text, std::size_t n) {
    const std::vector<std::size_t> starts = detail::positionStarts(text);
    return n >= starts.size() ? 0 : starts[starts.size() - n];
}

bool isCombiningMark(const detail::Utf8Step& step) {
    return step.decoded && (step.codePoint == 0x0302 || step.codePoint == 0x030C);
}

std::string fill(std::size_t count, char16_t codePoint) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) appendCodePoint(out, codePoint);
    return out;
}

}  // namespace

std::string leftChars(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, offsetOfPosition(text, n)));
}

std::string rightChars(std::string_view text, std::size_t n) {
    if (n == 0) return {};
    return std::string(text.substr(offsetOfPositionFromEnd(text, n)));
}

std::string dropLeftChars(std::string_view text, std::size_t n) {
    return std::string(text.substr(offsetOfPosition(text, n)));
}

std::string dropRightChars(std::string_view text, std::size_t n) {
    if (n == 0) return std::string(text);
    return std::string(text.substr(0, offsetOfPositionFromEnd(text, n)));
}

std::string reverse(std::string_view text) {
    // A combining mark is moved in front of the position it follows, so that after the reversal
    // it again stands behind its base letter.
    std::vector<std::string_view> positions;
    std::size_t previousIndex = 0;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        const std::string_view bytes = text.substr(p, step.length);
        if (isCombiningMark(step) && !positions.empty()) {
            positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(previousIndex), bytes);
        } else {
            previousIndex = positions.size();
            positions.push_back(bytes);
        }
        p += step.length;
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) out.append(*it);
    return out;
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fillCodePoint) {
    const std::size_t count = codePointLength(text);
    return (width > count ? fill(width - count, fillCodePoint) : std::string()).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fillCodePoint) {
    const std::size_t count = codePointLength(text);
    return std::string(text).append(width > count ? fill(width - count, fillCodePoint) : std::string());
}

}  // namespace tavo::util
