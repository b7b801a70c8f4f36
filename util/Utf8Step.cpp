#include "util/Utf8Step.h"

#include <algorithm>

namespace tavo::util::detail {
namespace {

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of a complete four-byte sequence at position, or 0.
std::size_t fourByteLength(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0xF0 || lead > 0xF4 || text.size() - position < 4) return 0;
    for (std::size_t i = 1; i < 4; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[position + i]))) return 0;
    }
    return 4;
}

}  // namespace

Utf8Step stepAt(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t following = 0;
    char16_t value = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        following = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        value = lead & 0x0F;
    } else {
        const std::size_t length = fourByteLength(text, position);
        return {0, length == 0 ? 1 : length, false};
    }
    if (text.size() - position <= following) return {0, 1, false};
    for (std::size_t i = 1; i <= following; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuation(byte)) return {0, 1, false};
        value = static_cast<char16_t>((value << 6) | (byte & 0x3F));
    }
    return {value, following + 1, true};
}

std::vector<std::size_t> positionStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t p = 0; p < text.size(); p += stepAt(text, p).length) starts.push_back(p);
    return starts;
}

std::vector<char16_t> setMembers(std::string_view set) {
    std::vector<char16_t> members;
    for (std::size_t p = 0; p < set.size();) {
        const Utf8Step step = stepAt(set, p);
        if (step.decoded) members.push_back(step.codePoint);
        p += step.length;
    }
    return members;
}

bool isMember(const std::vector<char16_t>& members, const Utf8Step& step) {
    return step.decoded && std::find(members.begin(), members.end(), step.codePoint) != members.end();
}

}  // namespace tavo::util::detail
