/*
 * Computes MD5 over a stream that arrives in pieces. append collects bytes in a 64-byte block and
 * hands it to compress whenever it is full, which folds it into the four state words. digest
 * finishes a copy of the object and stores the result in digest_, the only field that compare
 * looks at. The fill level of the block is not stored but follows from the bit count, so the two
 * must change together.
 */
#include "util/Md5.h"

#include <cstring>

namespace tavo::digest {
namespace {

constexpr std::array<std::uint32_t, 4> kInitialState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};

// The per-step shift amounts and additive constants of RFC 1321.
constexpr std::array<int, 64> kShift = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<std::uint32_t, 64> kAdd = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must lie between 1 and 31, because a shift by 32 is undefined; kShift holds values from 4 to
// 23.
std::uint32_t rotateLeft(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

}  // namespace

MD5::MD5() : state_(kInitialState) {
    // Fills digest_ with the digest of the empty stream, so that compare is meaningful before the
    // first update.
    digest();
}

const MD5::Digest& MD5::update(const void* bytes, std::size_t offset, std::size_t length) {
    append(static_cast<const unsigned char*>(bytes) + offset, length);
    return digest();
}

const MD5::Digest& MD5::digest() {
    // The padding goes into a copy, so that the stream itself goes on after the last byte appended.
    MD5 closing(*this);
    // Taken before the padding, since the length field must count the message alone while closing
    // goes on counting what is appended to it.
    const std::uint64_t bitCount = bitCount_;
    static constexpr unsigned char kPadding[64] = {0x80};
    const std::size_t used = (bitCount / 8) % 64;
    // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes, and by at least one byte:
    // 55 used bytes take 1, while 56 take 64 and spill into a second block.
    closing.append(kPadding, used < 56 ? 56 - used : 120 - used);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bitCount >> (8 * i));
    // These 8 bytes, lowest first, complete the block, so compress has run on everything before
    // the state is read.
    closing.append(length, sizeof length);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            digest_[4 * i + j] = static_cast<unsigned char>(closing.state_[i] >> (8 * j));
    }
    return digest_;
}

int MD5::compare(const MD5& other) const {
    const int order = std::memcmp(digest_.data(), other.digest_.data(), digest_.size());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void MD5::append(const unsigned char* bytes, std::size_t length) {
    // Must be worked out before bitCount_ grows, as it is the position of the next free byte in
    // block_.
    std::size_t used = (bitCount_ / 8) % 64;
    bitCount_ += static_cast<std::uint64_t>(length) * 8;
    for (std::size_t i = 0; i < length; ++i) {
        block_[used++] = bytes[i];
        if (used == block_.size()) {
            compress(block_.data());
            used = 0;
        }
    }
}

void MD5::compress(const unsigned char* block) {
    std::uint32_t words[16];
    for (std::size_t i = 0; i < 16; ++i) {
        // Assembled lowest byte first by shifts, so the result does not depend on the machine's
        // byte order. The casts keep the shift by 24 out of the sign bit of int.
        words[i] = static_cast<std::uint32_t>(block[4 * i]) | static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
                   static_cast<std::uint32_t>(block[4 * i + 2]) << 16 |
                   static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each round of 16 steps visits the 16 words once in its own order: this one starts
            // with 1, 6, 11, 0.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t next = b + rotateLeft(a + f + kAdd[i] + words[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the previous state, not put in its place, which chains the
    // blocks together.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

}  // namespace tavo::digest
