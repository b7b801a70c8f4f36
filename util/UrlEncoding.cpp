#include "util/UrlEncoding.h"

#include <stdexcept>

namespace tavo::util {
namespace {

constexpr std::string_view kReserved = "$&+,/:;=?@ #%";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || kReserved.find(c) != std::string_view::npos) {
            encoded.push_back('%');
            encoded.push_back(kHexDigits[byte >> 4]);
            encoded.push_back(kHexDigits[byte & 0x0F]);
        } else {
            encoded.push_back(c);
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        while (digits < 2 && i + 1 + digits < text.size() && hexValue(text[i + 1 + digits]) >= 0) {
            value = value * 16 + hexValue(text[i + 1 + digits]);
            ++digits;
        }
        if (digits == 0) throw std::invalid_argument("invalid stoi argument");
        decoded.push_back(static_cast<char>(value));
        i += digits;
    }
    return decoded;
}

}  // namespace tavo::util
