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

bool sameStep(const XmlPathStep& pattern, const XmlPathStep& node) {
    if (pattern.kind != node.kind || pattern.name != node.name) return false;
    return pattern.index == XmlPathStep::kAnyIndex || node.index == XmlPathStep::kAnyIndex ||
           pattern.index == node.index;
}

// Before a node is consumed, a descendant step may also stand for no level at all.
States closeOverDescendants(const XmlPathSteps& pattern, States states) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (has(states, i) && pattern[i].kind == XmlPathStepKind::Descendant) states |= bit(i + 1);
    }
    return states;
}

// A match that reached the end of its pattern stops there; a descendant step may take the node
// and stay, or, when the node is matched, take it and move on.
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
    : patterns_(std::move(patterns)), insideFrom_(patterns_.size(), kNever), levels_(1) {
    Level& root = levels_.front();
    root.matching.assign(patterns_.size(), 0);
    root.viable.assign(patterns_.size(), 0);
    for (std::size_t p = 0; p < patterns_.size(); ++p) {
        if (!tracked(p)) {
            untracked_.push_back(p);
            continue;
        }
        root.matching[p] = bit(0);
        root.viable[p] = bit(0);
        root.live.push_back(p);
    }
}

void XmlPathProgress::push(const XmlPathSteps& path) {
    const XmlPathStep& node = path.back();
    if (levels_.size() == depth_ + 1) {
        levels_.emplace_back();
        levels_.back().matching.assign(patterns_.size(), 0);
        levels_.back().viable.assign(patterns_.size(), 0);
    }
    const Level& current = levels_[depth_];
    Level& next = levels_[depth_ + 1];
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
    ++depth_;
}

void XmlPathProgress::pop() {
    Level& current = levels_[depth_];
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
    if (!tracked(pattern)) return matchPathSteps(*patterns_[pattern], path);
    if (has(levels_[depth_].matching[pattern], patterns_[pattern]->size())) return XmlPathMatch::Match;
    return insideFrom_[pattern] <= depth_ ? XmlPathMatch::Inside : XmlPathMatch::None;
}

bool XmlPathProgress::anyViable(const XmlPathSteps& path) const {
    const Level& current = levels_[depth_];
    if (std::any_of(current.live.begin(), current.live.end(),
                    [&current](std::size_t p) { return current.viable[p] != 0; })) {
        return true;
    }
    return std::any_of(untracked_.begin(), untracked_.end(),
                       [this, &path](std::size_t p) { return canMatchAtOrBelow(*patterns_[p], path); });
}

}  // namespace tavo::util::xml
