/*
 * Draws numbers and texts from one Mersenne Twister engine whose state every draw advances, so the
 * same seed followed by the same calls repeats the same results. Without a given seed, an object
 * starts from randomSeed(), which condenses clock, process id and processor time into 32 bits.
 * Random texts grow character by character and lose forbidden words along the way.
 */
#include "util/RandomGenerator.h"

#include <unistd.h>

#include <ctime>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "util/Md5.h"
#include "util/StringUtils.h"
#include "util/TavoDate.h"

namespace tavo::util {
namespace {

constexpr std::string_view kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// Far more draws than any satisfiable set of words needs.
constexpr std::size_t kDrawsPerCharacter = 10'000;

template <typename T>
void appendLittleEndian(digest::MD5& md5, T value) {
    // Shifting instead of copying memory gives the digest the same bytes whatever the byte order
    // of the host.
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    md5.update(bytes, 0, sizeof bytes);
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(randomSeed()) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed) {}

std::int32_t RandomGenerator::nextInRange(std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // The distribution includes both ends, hence max - 1, which cannot overflow once min < max
    // holds.
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
}

std::int32_t RandomGenerator::nextInt() {
    return std::uniform_int_distribution<std::int32_t>(0, std::numeric_limits<std::int32_t>::max())(engine_);
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& forbidden) {
    std::string text;
    if (length == 0) return text;
    std::uniform_int_distribution<std::size_t> index(0, kAlphabet.size() - 1);
    for (std::size_t draws = 0; draws < kDrawsPerCharacter * length; ++draws) {
        text.push_back(kAlphabet[index(engine_)]);
        if (text.size() < length) continue;
        // A removal shortens the text and drawing goes on: for length 4 and the word "AB", "1AB2"
        // shrinks to "12". A text still at full length after this pass lost nothing, so it holds
        // no word, not even one joined together by the removal of another.
        for (const std::string& word : forbidden) text = removeAll(text, word);
        if (text.size() == length) return text;
    }
    throw std::range_error("Zufallstext ohne verbotene Woerter nicht erzeugbar");
}

std::uint32_t randomSeed() {
    digest::MD5 md5;
    appendLittleEndian(md5, TavoDate().toMilliseconds());
    appendLittleEndian(md5, static_cast<std::uint32_t>(::getpid()));
    appendLittleEndian(md5, static_cast<std::uint32_t>(std::clock()));
    const digest::MD5::Digest& digest = md5.digest();
    return static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
           static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
}

}  // namespace tavo::util
