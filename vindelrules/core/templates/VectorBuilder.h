#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

/// Collects the elements of a vector whose final size is known, with one allocation:
///   const Indices pattern = VectorBuilder<std::int32_t>(5).add(-2).add(1).add(1).add(1).add(1).take();
template <class T>
class VectorBuilder {
public:
    explicit VectorBuilder(std::size_t capacity) { elements_.reserve(capacity); }

    VectorBuilder& add(T element) {
        elements_.push_back(std::move(element));
        return *this;
    }

    const std::vector<T>& get() const noexcept { return elements_; }
    /// Hands the collected elements over and leaves the builder empty.
    std::vector<T> take() noexcept { return std::move(elements_); }

private:
    std::vector<T> elements_;
};

}  // namespace vindelrules_39_0
