#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vindelrules_39_0 {

/// Which index levels of an identifier a partial validation narrows to the data: level 0 is the number,
/// level k the k-th index. An empty mask (the full validation) selects every level, and the last level of a
/// mask and every level beyond it always count as selected.
class IndexMask {
public:
    /// The empty mask.
    IndexMask() = default;
    /// A mask of `count` levels, all selected.
    explicit IndexMask(std::size_t count);

    /// Deselects a level. Throws std::out_of_range for a level at or beyond the count.
    void clear(std::size_t level);

    std::size_t count() const noexcept { return count_; }
    /// Whether the mask has levels at all: the sign of a partial validation.
    bool hasBits() const noexcept { return count_ != 0; }
    bool isEmpty() const noexcept { return count_ == 0; }
    /// True for an empty mask and for the last level and beyond; else the level's bit.
    bool isSet(std::size_t level) const noexcept;
    /// True for an empty mask; else the bit of the last level.
    bool isLastSet() const noexcept;

    /// Same count and the same bits below it.
    friend bool operator==(const IndexMask& a, const IndexMask& b);

private:
    bool bit(std::size_t level) const noexcept { return (words_[level / 32] >> (level % 32)) & 1u; }

    std::vector<std::uint32_t> words_;
    std::size_t count_ = 0;
};

}  // namespace vindelrules_39_0
