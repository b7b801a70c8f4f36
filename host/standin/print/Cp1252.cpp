#include "host/standin/print/Cp1252.h"

namespace tavo::standin::print {

namespace {

constexpr char kUnknown = '?';

// The code points of bytes 0x80 to 0x9F, where the code page departs from Latin-1; 0 marks a byte
// that has no character.
constexpr char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char fromCodePoint(char32_t codePoint) {
    if (codePoint == '\t') return ' ';
    if (codePoint < 0x20 || codePoint == 0x7F) return kUnknown;
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    return kUnknown;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the sequence at `position` and moves past it. An invalid sequence answers nothing and moves
// past its longest valid beginning, at least one byte, so that the following text is read as it stands.
bool decode(std::string_view text, std::size_t& position, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        codePoint = lead;
        return true;
    }
    // Lead bytes C0, C1 and F5 to FF begin no shortest form of a code point.
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return false;
    }
    constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (position >= text.size() || !isContinuation(static_cast<unsigned char>(text[position]))) return false;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[position++]) & 0x3F);
    }
    return codePoint >= kLowest[length] && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        char32_t codePoint = 0;
        if (!decode(utf8, position, codePoint)) {
            out.push_back(kUnknown);
        } else if (codePoint == '\n') {
            out.push_back('\n');
        } else if (codePoint != '\r') {
            out.push_back(fromCodePoint(codePoint));
        }
    }
    return out;
}

}  // namespace tavo::standin::print
