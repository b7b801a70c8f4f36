#include "util/xml/XmlPathProgress.h"

#include <algorithm>
#include <utility>

namespace tavo::util::xml {

namespace {

using States = std::uint64_t;

constexpr States bit(std::size_t position) {
    return States{1} << position;
}

bool has(States states, std::size_t position) {
    return ((states >> position) & 1U) != 0;
}

bool sameIndex(std::int32_t a, std::int32_t b) {
    return a == XmlPathStep::kAnyIndex || b == XmlPathStep::kAnyIndex || a == b;
}

bool sameStep(const XmlPathStep& pattern, const XmlPathStep& node) {
    return pattern.kind == node.kind && pattern.name == node.name && sameIndex(pattern.index, node.index);
}

bool hasDescendantStep(const XmlPathSteps& pattern) {
    return std::any_of(pattern.begin(), pattern.end(),
                       [](const XmlPathStep& step) { return step.kind == XmlPathStepKind::Descendant; });
}

// Before a node is consumed, a descendant step may also stand for no level at all.
States closeOverDescendants(const XmlPathSteps& pattern, States states) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (has(states, i) && pattern[i].kind == XmlPathStepKind::Descendant) states |= bit(i + 1);
    }
    return states;
}

// A match that reached the end of its pattern stops there; a descendant step may take the node
// and stay, or take it and move on.
States consumeForMatch(const XmlPathSteps& pattern, States states, const XmlPathStep& node) {
    States next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!has(states, i)) continue;
        if (pattern[i].kind == XmlPathStepKind::Descendant) {
            next |= bit(i) | bit(i + 1);
        } else if (sameStep(pattern[i], node)) {
            next |= bit(i + 1);
        }
    }
    return next;
}

States consumeForViability(const XmlPathSteps& pattern, States states, const XmlPathStep& node) {
    States next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!has(states, i)) continue;
        if (pattern[i].kind == XmlPathStepKind::Descendant) {
            next |= bit(i);
        } else if (sameStep(pattern[i], node)) {
            next |= bit(i + 1);
        }
    }
    return next;
}

}  // namespace

XmlPathProgress::XmlPathProgress(std::vector<const XmlPathSteps*> patterns)
    : patterns_(std::move(patterns)),
      stepTree_(1),
      reachedAt_(patterns_.size(), kNever),
      insideFrom_(patterns_.size(), kNever),
      levels_(1) {
    Level& root = levels_.front();
    root.matching.assign(patterns_.size(), 0);
    root.viable.assign(patterns_.size(), 0);
    for (std::size_t p = 0; p < patterns_.size(); ++p) {
        if (!hasDescendantStep(*patterns_[p])) {
            ways_.push_back(Way::Steps);
            addToStepTree(p);
        } else if (patterns_[p]->size() <= kMaxStates) {
            ways_.push_back(Way::States);
            root.matching[p] = bit(0);
            root.viable[p] = bit(0);
            root.live.push_back(p);
        } else {
            ways_.push_back(Way::Path);
            byPath_.push_back(p);
        }
    }
    if (std::find(ways_.begin(), ways_.end(), Way::Steps) != ways_.end()) root.stepNodes.push_back(0);
    for (const std::size_t p : stepTree_.front().ends) {
        reachedAt_[p] = 0;
        root.endedHere.push_back(p);
    }
}

void XmlPathProgress::addToStepTree(std::size_t pattern) {
    std::size_t at = 0;
    for (const XmlPathStep& step : *patterns_[pattern]) {
        std::vector<Edge>& edges = stepTree_[at].edges[step.name];
        const auto same = std::find_if(edges.begin(), edges.end(), [&step](const Edge& edge) {
            return edge.index == step.index && edge.kind == step.kind;
        });
        if (same != edges.end()) {
            at = same->target;
            continue;
        }
        edges.push_back({step.index, step.kind, stepTree_.size()});
        at = stepTree_.size();
        stepTree_.emplace_back();
    }
    stepTree_[at].ends.push_back(pattern);
}

void XmlPathProgress::push(const XmlPathSteps& path) {
    if (levels_.size() == depth_ + 1) {
        levels_.emplace_back();
        levels_.back().matching.assign(patterns_.size(), 0);
        levels_.back().viable.assign(patterns_.size(), 0);
    }
    const Level& current = levels_[depth_];
    Level& next = levels_[depth_ + 1];
    pushSteps(current, next, path.back());
    pushStates(current, next, path.back());
    ++depth_;
}

void XmlPathProgress::pushSteps(const Level& current, Level& next, const XmlPathStep& node) {
    for (const std::size_t at : current.stepNodes) {
        const auto edges = stepTree_[at].edges.find(node.name);
        if (edges == stepTree_[at].edges.end()) continue;
        for (const Edge& edge : edges->second) {
            if (edge.kind != node.kind || !sameIndex(edge.index, node.index)) continue;
            next.stepNodes.push_back(edge.target);
            for (const std::size_t p : stepTree_[edge.target].ends) {
                reachedAt_[p] = depth_ + 1;
                next.endedHere.push_back(p);
            }
        }
    }
}

void XmlPathProgress::pushStates(const Level& current, Level& next, const XmlPathStep& node) {
    for (const std::size_t p : current.live) {
        const XmlPathSteps& pattern = *patterns_[p];
        const States matching = closeOverDescendants(pattern, current.matching[p]);
        // Having passed the end of the pattern above this node, the pattern holds the node inside a match.
        if (has(matching, pattern.size()) && insideFrom_[p] == kNever) {
            insideFrom_[p] = depth_ + 1;
            next.insideHere.push_back(p);
        }
        next.matching[p] = consumeForMatch(pattern, matching, node);
        next.viable[p] = consumeForViability(pattern, closeOverDescendants(pattern, current.viable[p]), node);
        if (next.matching[p] != 0 || next.viable[p] != 0) next.live.push_back(p);
    }
}

void XmlPathProgress::pop() {
    Level& current = levels_[depth_];
    current.stepNodes.clear();
    for (const std::size_t p : current.endedHere) reachedAt_[p] = kNever;
    current.endedHere.clear();
    for (const std::size_t p : current.live) {
        current.matching[p] = 0;
        current.viable[p] = 0;
    }
    current.live.clear();
    for (const std::size_t p : current.insideHere) insideFrom_[p] = kNever;
    current.insideHere.clear();
    --depth_;
}

XmlPathMatch XmlPathProgress::match(std::size_t pattern, const XmlPathSteps& path) const {
    switch (ways_[pattern]) {
        case Way::Steps:
            if (reachedAt_[pattern] == kNever) return XmlPathMatch::None;
            return reachedAt_[pattern] == depth_ ? XmlPathMatch::Match : XmlPathMatch::Inside;
        case Way::States:
            if (has(levels_[depth_].matching[pattern], patterns_[pattern]->size())) return XmlPathMatch::Match;
            return insideFrom_[pattern] <= depth_ ? XmlPathMatch::Inside : XmlPathMatch::None;
        case Way::Path:
            break;
    }
    return matchPathSteps(*patterns_[pattern], path);
}

bool XmlPathProgress::anyViable(const XmlPathSteps& path) const {
    // A node of the step tree reached at this depth lies on the way of a pattern at least this long.
    const Level& current = levels_[depth_];
    if (!current.stepNodes.empty()) return true;
    if (std::any_of(current.live.begin(), current.live.end(),
                    [&current](std::size_t p) { return current.viable[p] != 0; })) {
        return true;
    }
    return std::any_of(byPath_.begin(), byPath_.end(),
                       [this, &path](std::size_t p) { return canMatchAtOrBelow(*patterns_[p], path); });
}

}  // namespace tavo::util::xml
