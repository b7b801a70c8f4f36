/*
 * Cuts slash-separated paths by searching for slashes, and builds identifier questions on the
 * results. parentIdentifier joins parentPath with the identifier's own indices and number, so the
 * path handed in decides the new name, not the identifier's. The restriction checks narrow by name
 * first and only then compare identifiers. The functions keep no state between calls.
 */
#include "vindelrules/core/identifiers/IdentifierPaths.h"

#include <algorithm>
#include <cstddef>

namespace vindelrules_39_0 {

std::string parentPath(std::string_view path) {
    const std::size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string_view::npos) return std::string(path);
    return std::string(path.substr(0, lastSlash));
}

std::string pathPrefix(std::string_view path, std::int32_t n) {
    std::size_t position = 0;
    for (std::int32_t found = 0; found <= n; ++found) {
        // Starting one past the last hit skips a leading slash and the slash just found. For
        // /A/B/C with n = 1 the hits are 2 and 4, which leaves /A/B.
        position = path.find('/', position + 1);
        if (position == std::string_view::npos) return std::string(path);
    }
    return std::string(path.substr(0, position));
}

std::int32_t countSlashes(std::string_view path) {
    return static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/'));
}

std::int32_t pfadTiefe(std::string_view path) {
    return countSlashes(path) - 1;
}

std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view path) {
    std::string parent = parentPath(path);
    // /Form has an empty parent and ends the climb, while a path without any slash is its own
    // parent and still yields an identifier.
    if (parent.empty()) return std::nullopt;
    const Indices& indices = identifier.getIndices();
    // A single index is kept for the parent: {3} stays {3}, {3, 2} becomes {3}.
    const std::size_t kept = indices.size() <= 1 ? indices.size() : indices.size() - 1;
    return RtInternalIdentifier(std::move(parent),
                                Indices(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(kept)),
                                identifier.getNumber());
}

std::int32_t indexOfValue(const Indices& indices, std::int32_t value) {
    const auto found = std::find(indices.begin(), indices.end(), value);
    return found == indices.end() ? -1 : static_cast<std::int32_t>(found - indices.begin());
}

bool hasUnresolvedIndex(const RtInternalIdentifier& identifier) {
    return indexOfValue(identifier.getIndices(), INDEX_UNRESOLVED) >= 0;
}

bool restrictionContains(const IdentifierRestriction& restriction, const RtInternalIdentifier& identifier) {
    const auto entry = restriction.find(identifier.getName());
    if (entry == restriction.end()) return false;
    const std::set<RtInternalIdentifier>& patterns = entry->second;
    // A shortcut: covers would accept an equal identifier too, but a wildcard pattern sorts apart
    // from the identifiers it names, so finding one takes the linear scan.
    if (patterns.contains(identifier)) return true;
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const RtInternalIdentifier& pattern) { return pattern.covers(identifier); });
}

bool isNamedInRestriction(const IdentifierRestriction* restriction, const RtInternalIdentifier& identifier) {
    return restriction == nullptr || restrictionContains(*restriction, identifier);
}

}  // namespace vindelrules_39_0
