/*
 * Cuts texts at a separator or after a number of characters. The substring functions leave their
 * input alone and return a copy, while the take functions also shorten the caller's text, so
 * repeated calls consume it piece by piece. Cuts are made at byte positions.
 */
#include <utility>

#include "util/StringUtils.h"
#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {

std::string substringBefore(std::string_view text, std::string_view separator) {
    // Without a match find() gives npos, and substr() then takes the whole text.
    return std::string(text.substr(0, text.find(separator)));
}

std::string substringFrom(std::string_view text, std::string_view separator) {
    const std::size_t found = text.find(separator);
    return std::string(found == std::string_view::npos ? text : text.substr(found));
}

std::string substringBeforeLast(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.rfind(separator)));
}

std::string substringAfterLast(std::string_view text, std::string_view separator) {
    const std::size_t found = text.rfind(separator);
    // rfind() finds an empty separator at the very end, which would give ""; the check returns the
    // whole text instead.
    if (text.empty() || separator.empty() || found == std::string_view::npos) return std::string(text);
    return std::string(text.substr(found + separator.size()));
}

std::string takeBefore(std::string& text, std::string_view separator) {
    std::string before = substringBefore(text, separator);
    text.erase(0, before.size());
    // Only the separator's first character goes with the part taken.
    if (!text.empty()) text.erase(0, detail::stepAt(text, 0).length);
    return before;
}

std::string takeAfterLast(std::string& text, std::string_view set) {
    const std::size_t found = findLastOf(text, set);
    if (found == npos) return std::exchange(text, std::string());
    // The part must be copied before the erasure. The step length skips the whole code point
    // found, also one of several bytes.
    std::string after = text.substr(found + detail::stepAt(text, found).length);
    text.erase(found);
    return after;
}

std::string takeRightChars(std::string& text, std::size_t n) {
    std::string right = rightChars(text, n);
    // size() counts bytes, so characters of several bytes go completely.
    text.erase(text.size() - right.size());
    return right;
}

std::string takeLeftChars(std::string& text, std::size_t n) {
    std::string left = leftChars(text, n);
    text.erase(0, left.size());
    return left;
}

}  // namespace tavo::util
