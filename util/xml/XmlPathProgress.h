#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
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
    // Patterns without a descendant step share the nodes of a tree of their steps, so that a step
    // of the document is looked up once for all of them.
    struct Edge {
        std::int32_t index;
        XmlPathStepKind kind;
        std::size_t target;
    };
    struct StepNode {
        std::unordered_map<std::string, std::vector<Edge>> edges;  // by local name
        std::vector<std::size_t> ends;                             // the patterns that end here
    };

    // Patterns with a descendant step keep one bit per position, up to and including their end.
    using States = std::uint64_t;
    static constexpr std::size_t kMaxStates = 63;
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    enum class Way : std::uint8_t { Steps, States, Path };

    struct Level {
        std::vector<std::size_t> stepNodes;   // nodes of the step tree reached at this depth
        std::vector<std::size_t> endedHere;   // patterns of the step tree that end at this depth
        std::vector<States> matching;         // positions a match may have reached
        std::vector<States> viable;           // positions from which a match at or below may still follow
        std::vector<std::size_t> live;        // patterns with states left at this depth
        std::vector<std::size_t> insideHere;  // patterns whose end was first passed on the way here
    };

    void addToStepTree(std::size_t pattern);
    void pushSteps(const Level& current, Level& next, const XmlPathStep& node);
    void pushStates(const Level& current, Level& next, const XmlPathStep& node);

    std::vector<const XmlPathSteps*> patterns_;
    std::vector<Way> ways_;
    std::vector<StepNode> stepTree_;       // stepTree_[0] is the root
    std::vector<std::size_t> byPath_;      // too long for a state word; answered from the path itself
    std::vector<std::size_t> reachedAt_;   // the depth at which a pattern's end was reached, or kNever
    std::vector<std::size_t> insideFrom_;  // the depth from which a pattern answers Inside, or kNever
    std::vector<Level> levels_;
    std::size_t depth_ = 0;
};

}  // namespace tavo::util::xml
