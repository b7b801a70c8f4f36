#include "util/xml/XmlValueDecoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "util/Convert.h"
#include "util/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace tavo::util::xml {

namespace {

struct NamedEntity {
    std::string_view name;  // with its ";"
    char character;
};

constexpr std::array<NamedEntity, 5> kNamedEntities = {
    {{"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}}};

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool isXmlCharacter(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= kLastCodePoint);
}

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerName[i]) return false;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c <= 0xFFFF) {
        tavo::util::appendCodePoint(out, static_cast<char16_t>(c));
        return;
    }
    // Beyond the sixteen bits the rest of the library decodes: four bytes.
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

// Decodes the reference after an "&" at raw[pos]; advances pos past its ";".
// Gives nothing for an invalid reference.
std::optional<std::uint32_t> decodeReference(std::string_view raw, std::size_t& pos) {
    if (pos < raw.size() && raw[pos] == '#') {
        ++pos;
        const bool hex = pos < raw.size() && raw[pos] == 'x';
        if (hex) ++pos;
        std::uint32_t number = 0;
        const std::size_t firstDigit = pos;
        for (; pos < raw.size(); ++pos) {
            const int digit = digitValue(raw[pos], hex);
            if (digit < 0) break;
            if (number > (kLastCodePoint - static_cast<std::uint32_t>(digit)) / (hex ? 16 : 10)) {
                return std::nullopt;
            }
            number = number * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        if (pos == raw.size() || raw[pos] != ';') return std::nullopt;
        if (pos == firstDigit) {
            throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                                   tavo::util::toString(number) + " nicht zulaessig bei ",
                                               "");
        }
        ++pos;
        if (!isXmlCharacter(number)) return std::nullopt;
        return number;
    }
    for (const NamedEntity& entity : kNamedEntities) {
        if (equalsIgnoringCase(raw.substr(pos, entity.name.size()), entity.name)) {
            pos += entity.name.size();
            return static_cast<std::uint32_t>(static_cast<unsigned char>(entity.character));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string decodeXmlValue(std::string_view raw) {
    std::string decoded;
    decoded.reserve(raw.size());
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const std::size_t amp = raw.find('&', pos);
        decoded.append(raw.substr(pos, amp - pos));
        if (amp == std::string_view::npos) break;
        pos = amp + 1;
        const std::optional<std::uint32_t> character = decodeReference(raw, pos);
        if (!character) return {};
        appendUtf8(decoded, *character);
    }
    return decoded;
}

}  // namespace tavo::util::xml
