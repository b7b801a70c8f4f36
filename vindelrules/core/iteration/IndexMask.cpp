/*
 * Keeps one selection bit per level in 32-bit words, all set at first and cleared one by one; the
 * queries treat an empty mask as fully selected.
 */
#include "vindelrules/core/iteration/IndexMask.h"

#include <stdexcept>

namespace vindelrules_39_0 {

IndexMask::IndexMask(std::size_t count) : words_((count + 31) / 32, ~std::uint32_t{0}), count_(count) {}

void IndexMask::clear(std::size_t level) {
    if (level >= count_) throw std::out_of_range("IndexMask::clear: level beyond the mask");
    words_[level / 32] &= ~(std::uint32_t{1} << (level % 32));
}

// After clear(2) on a mask of 3 levels, isSet(2) still answers true, while isLastSet() reads the
// stored bit and answers false.
bool IndexMask::isSet(std::size_t level) const noexcept {
    if (count_ == 0 || level + 1 >= count_) return true;
    return bit(level);
}

bool IndexMask::isLastSet() const noexcept {
    return count_ == 0 || bit(count_ - 1);
}

bool operator==(const IndexMask& a, const IndexMask& b) {
    if (a.count_ != b.count_) return false;
    for (std::size_t level = 0; level < a.count_; ++level) {
        if (a.bit(level) != b.bit(level)) return false;
    }
    return true;
}

}  // namespace vindelrules_39_0
