#include "util/Utf8.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "util/Utf8Step.h"

namespace tavo::util {

char16_t nextCodePoint(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = npos;
        return kUndecodable;
    }
    const detail::Utf8Step step = detail::stepAt(text, position);
    if (!step.decoded) {
        ++position;
        return kUndecodable;
    }
    position += step.length;
    return step.codePoint;
}

void appendCodePoint(std::string& out, char16_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

void appendCodePoint(std::ostream& out, char16_t codePoint) {
    std::string bytes;
    appendCodePoint(bytes, codePoint);
    out << bytes;
}

bool isValidUtf8(std::string_view text) {
    int expected = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (expected > 0) {
            if (byte < 0x80 || byte > 0xBF) return false;
            --expected;
        } else if (byte >= 0xC0 && byte <= 0xDF) {
            expected = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            expected = 2;
        } else if (byte >= 0x80) {
            return false;
        }
    }
    return expected == 0;
}

std::size_t codePointLength(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t p = 0; p < text.size(); ++count) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (!step.decoded) return text.size();
        p += step.length;
    }
    return count;
}

std::size_t charEnd(std::string_view text, std::size_t position) {
    if (position >= text.size()) return npos;
    const auto lead = static_cast<unsigned char>(text[position]);
    const std::size_t length = lead >= 0xC0 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : 1;
    return std::min(position + length, text.size());
}

std::size_t lastCharStart(std::string_view text, std::size_t end) {
    const std::size_t e = std::min(end, text.size());
    if (e == 0) return npos;
    const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byteAt(e - 1) < 0x80) return e - 1;
    if (e > 1 && byteAt(e - 2) >= 0xC0 && byteAt(e - 2) <= 0xDF) return e - 2;
    if (e <= 2) return e - 1;
    if (byteAt(e - 3) >= 0xE0 && byteAt(e - 3) <= 0xEF) return e - 3;
    return e - 1;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) return false;
    struct Mark {
        const char* bytes;
        const char* encoding;
    };
    static constexpr Mark kMarks[] = {
        {"\xEF\xBB\xBF", "UTF-8"}, {"\xFE\xFF", "UTF-16BE"}, {"\xFF\xFE", "UTF-16LE"},
        {"\xF7\x64\x4C", "UTF-1"}, {"+/v8", "UTF-7"},        {"+/v9", "UTF-7"},
        {"+/v+", "UTF-7"},         {"+/v/", "UTF-7"},        {"\xDD\x73\x66\x73", "UTF-EBCDIC"},
    };
    return std::any_of(std::begin(kMarks), std::end(kMarks), [text](const Mark& mark) {
        return std::strncmp(text, mark.bytes, std::strlen(mark.bytes)) == 0;
    });
}

}  // namespace tavo::util
