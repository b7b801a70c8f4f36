#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

/// One step of a rule loop: the tuple of the identifier number (element 0) followed by one index per path
/// level, and the semantic value of the step (empty when the loop has no semantic level).
class IterationState {
public:
    IterationState() = default;
    IterationState(Indices indices, std::string text) : indices_(std::move(indices)), text_(std::move(text)) {}

    /// Element i of the tuple. Throws std::out_of_range for a missing element.
    std::int32_t index(std::size_t i) const { return indices_.at(i); }
    const Indices& indices() const noexcept { return indices_; }
    const std::string& text() const noexcept { return text_; }
    /// The last element. Throws std::out_of_range for an empty tuple.
    std::int32_t lastIndex() const {
        if (indices_.empty()) throw std::out_of_range("IterationState::lastIndex: the tuple is empty");
        return indices_.back();
    }
    /// No tuple and no text.
    bool isEmpty() const noexcept { return indices_.empty() && text_.empty(); }

    void assign(const IterationState& other) { *this = other; }
    void swap(IterationState& other) noexcept {
        indices_.swap(other.indices_);
        text_.swap(other.text_);
    }

    friend bool operator==(const IterationState&, const IterationState&) = default;

private:
    Indices indices_;
    std::string text_;
};

}  // namespace vindelrules_39_0
