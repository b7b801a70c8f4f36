/*
 * Converts between UTF-8 and UTF-16 one code point at a time and gives up on the first invalid
 * sequence, so a caller gets a complete result or none. One direction reads with decodeAt and
 * splits large code points into surrogate pairs; the other joins the pairs and writes with
 * appendUtf8.
 */
#include "platform/CodePage.h"

#include <cstdint>

namespace tavo::platform {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// Decodes the sequence at text[pos]; 0 as length marks an invalid sequence.
struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;
};

// Needs pos to lie inside the text. The lead byte fixes the length, its payload bits and the
// smallest code point that needs that length.
Decoded decodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80U) return {lead, 1};
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2, codePoint = lead & 0x1FU, minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3, codePoint = lead & 0x0FU, minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4, codePoint = lead & 0x07U, minimum = 0x10000;
    } else {
        // Reached by a continuation byte in lead position and by 0xF8 and above.
        return {0, 0};
    }
    if (text.size() - pos < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) return {0, 0};
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum catches overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return {0, 0};
    return {codePoint, length};
}

// Does not check its input; utf16ToCodePage passes neither surrogates nor values above 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0U | (codePoint >> 6U));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0U | (codePoint >> 12U));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (codePoint >> 18U));
        out += static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    }
}

}  // namespace

std::optional<std::u16string> codePageToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded decoded = decodeAt(text, pos);
        if (decoded.length == 0) return std::nullopt;
        if (decoded.codePoint < 0x10000) {
            out += static_cast<char16_t>(decoded.codePoint);
        } else {
            // U+1F600 leaves the offset 0xF600, whose upper ten bits 0x3D give 0xD83D and lower
            // ten bits 0x200 give 0xDE00.
            const std::uint32_t offset = decoded.codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800U + (offset >> 10U));
            out += static_cast<char16_t>(0xDC00U + (offset & 0x3FFU));
        }
        pos += decoded.length;
    }
    return out;
}

std::optional<std::string> utf16ToCodePage(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::uint32_t unit = text[pos];
        // A low surrogate seen here has no partner, because a valid pair is consumed whole below.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (pos + 1 == text.size()) return std::nullopt;
            const std::uint32_t low = text[pos + 1];
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10U) + (low - 0xDC00));
            ++pos;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace tavo::platform
