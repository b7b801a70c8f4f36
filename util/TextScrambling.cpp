#include "util/TextScrambling.h"

#include <array>
#include <cstdint>

namespace tavo::util {
namespace {

constexpr std::array<std::uint8_t, 8> kKey = {0x5A, 0xC3, 0x17, 0x9E, 0x42, 0xE8, 0x6D, 0xB1};
constexpr char kFirstLetter = 'A';
constexpr int kLetters = 16;

std::uint8_t key(std::size_t i) {
    return kKey[i % kKey.size()];
}

}  // namespace

// Byte i of the first half is mixed with byte n-1-i of the second half, which is mixed with the
// key only, so that the second half can be recovered first.
std::string scrambleText(std::string_view text) {
    const std::size_t n = text.size();
    std::string scrambled;
    scrambled.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t mirror = n - 1 - i;
        auto mixed = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^ key(i));
        if (i < mirror) mixed ^= static_cast<std::uint8_t>(text[mirror]);
        scrambled.push_back(static_cast<char>(kFirstLetter + (mixed >> 4)));
        scrambled.push_back(static_cast<char>(kFirstLetter + (mixed & 0x0F)));
    }
    return scrambled;
}

std::string unscrambleText(std::string_view scrambled) {
    if (scrambled.size() % 2 != 0) return {};
    const std::size_t n = scrambled.size() / 2;
    std::string text(n, '\0');
    std::string mixed(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const int high = scrambled[2 * i] - kFirstLetter;
        const int low = scrambled[2 * i + 1] - kFirstLetter;
        if (high < 0 || high >= kLetters || low < 0 || low >= kLetters) return {};
        mixed[i] = static_cast<char>(high << 4 | low);
    }
    for (std::size_t i = n; i-- > 0;) {
        const std::size_t mirror = n - 1 - i;
        auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(mixed[i]) ^ key(i));
        if (i < mirror) byte ^= static_cast<std::uint8_t>(text[mirror]);
        text[i] = static_cast<char>(byte);
    }
    return text;
}

}  // namespace tavo::util
