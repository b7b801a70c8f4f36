#include <string>
#include <vector>

#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {
namespace {

// The byte offset after the leading members of the set.
std::size_t leftEnd(std::string_view text, const std::vector<char16_t>& members) {
    std::size_t p = 0;
    while (p < text.size()) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (!detail::isMember(members, step)) break;
        p += step.length;
    }
    return p;
}

// The byte offset just after the last position that is no member of the set.
std::size_t rightEnd(std::string_view text, const std::vector<char16_t>& members) {
    std::size_t end = 0;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        p += step.length;
        if (!detail::isMember(members, step)) end = p;
    }
    return end;
}

// The first position at or after start whose membership equals wanted.
std::size_t findMembership(std::string_view text, std::string_view set, std::size_t start, bool wanted) {
    const std::vector<char16_t> members = detail::setMembers(set);
    for (std::size_t p = start; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (detail::isMember(members, step) == wanted) return p;
        p += step.length;
    }
    return npos;
}

}  // namespace

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(text.substr(leftEnd(text, detail::setMembers(set))));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(text.substr(0, rightEnd(text, detail::setMembers(set))));
}

std::string trim(std::string_view text, std::string_view set) {
    const std::vector<char16_t> members = detail::setMembers(set);
    const std::string_view rest = text.substr(leftEnd(text, members));
    return std::string(rest.substr(0, rightEnd(rest, members)));
}

void trimLeftInPlace(std::string& text, std::string_view set) {
    text.erase(0, leftEnd(text, detail::setMembers(set)));
}

void trimRightInPlace(std::string& text, std::string_view set) {
    text.erase(rightEnd(text, detail::setMembers(set)));
}

void trimInPlace(std::string& text, std::string_view set) {
    const std::vector<char16_t> members = detail::setMembers(set);
    text.erase(rightEnd(text, members));
    text.erase(0, leftEnd(text, members));
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty() || !isValidUtf8(set)) return npos;
    return findMembership(text, set, start, true);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (!isValidUtf8(set)) return npos;
    return findMembership(text, set, start, false);
}

std::size_t findLastOf(std::string_view text, std::string_view set) {
    if (set.empty() || !isValidUtf8(set)) return npos;
    const std::vector<char16_t> members = detail::setMembers(set);
    std::size_t last = npos;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (detail::isMember(members, step)) last = p;
        p += step.length;
    }
    return last;
}

}  // namespace tavo::util
