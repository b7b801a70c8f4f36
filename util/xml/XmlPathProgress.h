#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/xml/XmlPath.h"

namespace tavo::util::xml {

/// Follows a fixed set of patterns down a document one step at a time, so that the reader learns
/// for each node whether a pattern matches it or can still match at or below it without walking
/// the path again from the root. Its answers are those of matchPathSteps and canMatchAtOrBelow for
/// the path of the steps pushed so far; that path holds element and attribute steps only.
class XmlPathProgress {
public:
    /// The patterns must outlive this object; they are named by their position in `patterns`.
    explicit XmlPathProgress(std::vector<const XmlPathSteps*> patterns);

    /// Enters the node that `path` ends with; `path` is the current path, one step longer than before.
    void push(const XmlPathSteps& path);
    /// Leaves the node entered last.
    void pop();

    XmlPathMatch match(std::size_t pattern, const XmlPathSteps& path) const;
    /// True when some pattern can match the current node or something below it.
    bool anyViable(const XmlPathSteps& path) const;

private:
    // One bit per position in a pattern, up to and including its end.
    using States = std::uint64_t;
    static constexpr std::size_t kMaxTracked = 63;
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    struct Level {
        std::vector<States> matching;         // positions a match may have reached
        std::vector<States> viable;           // positions from which a match at or below may still follow
        std::vector<std::size_t> live;        // patterns with any state left at this level
        std::vector<std::size_t> insideHere;  // patterns whose end was first passed on the way here
    };

    bool tracked(std::size_t pattern) const { return patterns_[pattern]->size() <= kMaxTracked; }

    std::vector<const XmlPathSteps*> patterns_;
    std::vector<std::size_t> untracked_;   // too long for a state word; answered from the path itself
    std::vector<std::size_t> insideFrom_;  // the depth from which each pattern answers Inside, or kNever
    std::vector<Level> levels_;
    std::size_t depth_ = 0;
};

}  // namespace tavo::util::xml
