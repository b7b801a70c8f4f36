#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavo::digest {

/// The MD5 digest (RFC 1321) of a stream of bytes appended piece by piece. Every digest it answers
/// is that of exactly the bytes appended so far: finishing a digest leaves the stream open.
class MD5 {
public:
    using Digest = std::array<unsigned char, 16>;

    MD5();
    virtual ~MD5() = default;
    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;

    /// Appends length bytes from bytes + offset and returns the digest of everything appended so far.
    /// The reference stays valid until the next update.
    const Digest& update(const void* bytes, std::size_t offset, std::size_t length);

    /// The digest of everything appended so far.
    const Digest& digest();

    /// -1, 0 or 1 by byte-wise comparison of the two digests last computed.
    int compare(const MD5& other) const;

private:
    void append(const unsigned char* bytes, std::size_t length);
    void compress(const unsigned char* block);

    std::uint64_t bitCount_ = 0;
    std::array<std::uint32_t, 4> state_;
    std::array<unsigned char, 64> block_{};
    Digest digest_{};
};

}  // namespace tavo::digest
