#include "vindelrules/core/text/Utf8.h"

#include <limits>

namespace vindelrules_39_0 {

namespace {

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char16_t utf8NextCodePoint(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = std::numeric_limits<std::size_t>::max();
        return kUngueltigerCodePoint;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else {
        return kUngueltigerCodePoint;
    }
    if (length > text.size() - position) return kUngueltigerCodePoint;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuationByte(byte)) return kUngueltigerCodePoint;
        value = (value << 6) | (byte & 0x3F);
    }
    position += length;
    return static_cast<char16_t>(value);
}

namespace {

/// Whether every code point of the text decodes; U+FFFF counts as undecodable.
bool decodesThroughout(std::string_view text, std::size_t& codePoints) {
    codePoints = 0;
    for (std::size_t position = 0; position < text.size(); ++codePoints) {
        if (utf8NextCodePoint(position, text) == kUngueltigerCodePoint) return false;
    }
    return true;
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t codePoints = 0;
    return decodesThroughout(text, codePoints) ? codePoints : text.size();
}

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t codePoints = 0;
    if (!decodesThroughout(text, codePoints)) {
        return start >= text.size() ? std::string() : std::string(text.substr(start, count));
    }
    // Re-encoded rather than sliced, so that the result is in the form that utf8AppendCodePoint writes.
    std::string result;
    std::size_t position = 0;
    for (std::size_t i = 0; i < start && position < text.size(); ++i) utf8NextCodePoint(position, text);
    for (std::size_t i = 0; i < count && position < text.size(); ++i) {
        utf8AppendCodePoint(result, utf8NextCodePoint(position, text));
    }
    return result;
}

void utf8AppendCodePoint(std::string& output, char16_t codePoint) {
    if (codePoint < 0x80) {
        output += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        output += static_cast<char>(0xC0 | (codePoint >> 6));
        output += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        output += static_cast<char>(0xE0 | (codePoint >> 12));
        output += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        output += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace vindelrules_39_0
