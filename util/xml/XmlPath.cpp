#include "util/xml/XmlPath.h"

#include <algorithm>
#include <cstddef>

#include "util/Convert.h"

namespace tavo::util::xml {

namespace {

XmlPathStep stepOf(std::string_view piece) {
    if (piece.empty()) return {"", XmlPathStep::kAnyIndex, XmlPathStepKind::Descendant};
    if (piece.front() == '@') return {std::string(piece.substr(1)), XmlPathStep::kAnyIndex, XmlPathStepKind::Attribute};
    const std::size_t open = piece.find('[');
    const std::size_t close = open == std::string_view::npos ? open : piece.find(']', open + 1);
    if (close == std::string_view::npos) return {std::string(piece), XmlPathStep::kAnyIndex, XmlPathStepKind::Element};
    const std::string index(piece.substr(open + 1, close - open - 1));
    return {std::string(piece.substr(0, open)), tavo::util::toInt(index), XmlPathStepKind::Element};
}

bool sameStep(const XmlPathStep& a, const XmlPathStep& b) {
    if (a.kind != b.kind || a.name != b.name) return false;
    return a.index == XmlPathStep::kAnyIndex || b.index == XmlPathStep::kAnyIndex || a.index == b.index;
}

XmlPathMatch matchFrom(const XmlPathSteps& pattern, std::size_t i, const XmlPathSteps& path, std::size_t j) {
    while (true) {
        const bool patternDone = i == pattern.size();
        const bool pathDone = j == path.size();
        if (patternDone) return pathDone ? XmlPathMatch::Match : XmlPathMatch::Inside;
        if (pathDone) return XmlPathMatch::None;
        if (pattern[i].kind == XmlPathStepKind::Descendant) {
            return std::max({matchFrom(pattern, i, path, j + 1), matchFrom(pattern, i + 1, path, j + 1),
                             matchFrom(pattern, i + 1, path, j)});
        }
        if (path[j].kind == XmlPathStepKind::Descendant) {
            return std::max({matchFrom(pattern, i + 1, path, j), matchFrom(pattern, i + 1, path, j + 1),
                             matchFrom(pattern, i, path, j + 1)});
        }
        if (!sameStep(pattern[i], path[j])) return XmlPathMatch::None;
        ++i;
        ++j;
    }
}

bool viableFrom(const XmlPathSteps& pattern, std::size_t i, const XmlPathSteps& path, std::size_t j) {
    while (true) {
        if (j == path.size()) return true;
        if (i == pattern.size()) return false;
        if (pattern[i].kind == XmlPathStepKind::Descendant) {
            return viableFrom(pattern, i + 1, path, j) || viableFrom(pattern, i, path, j + 1);
        }
        if (!sameStep(pattern[i], path[j])) return false;
        ++i;
        ++j;
    }
}

}  // namespace

XmlPathSteps parsePathSteps(std::string_view path) {
    XmlPathSteps steps;
    if (path.starts_with('/')) path.remove_prefix(1);
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        steps.push_back(stepOf(path.substr(0, slash)));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return steps;
}

std::string pathStepsToString(const XmlPathSteps& steps) {
    std::string text;
    for (const XmlPathStep& step : steps) {
        switch (step.kind) {
            case XmlPathStepKind::Element:
                text.append("/").append(step.name);
                if (step.index != XmlPathStep::kAnyIndex)
                    text.append("[").append(tavo::util::toString(step.index)).append("]");
                break;
            case XmlPathStepKind::Attribute:
                text.append("/@").append(step.name);
                break;
            case XmlPathStepKind::Descendant:
                text.append("//");
                break;
        }
    }
    return text;
}

XmlPathMatch matchPathSteps(const XmlPathSteps& pattern, const XmlPathSteps& path) {
    return matchFrom(pattern, 0, path, 0);
}

bool canMatchAtOrBelow(const XmlPathSteps& pattern, const XmlPathSteps& path) {
    return viableFrom(pattern, 0, path, 0);
}

}  // namespace tavo::util::xml
