#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavo::qor2 {

/// Ordered children of one step interface, each owned by the composite and destroyed with it.
template <class Step>
class Composite {
public:
    /// Appends a child; the composite owns it from now on.
    void add(std::unique_ptr<Step> child) { children_.push_back(std::move(child)); }

    std::size_t size() const { return children_.size(); }
    /// The children in the order in which they run.
    const std::vector<std::unique_ptr<Step>>& children() const { return children_; }

protected:
    std::int32_t countInChildren(const std::string& typeName) const {
        std::int32_t count = 0;
        for (const auto& child : children_) count += child->isA(typeName);
        return count;
    }

private:
    std::vector<std::unique_ptr<Step>> children_;
};

}  // namespace tavo::qor2
