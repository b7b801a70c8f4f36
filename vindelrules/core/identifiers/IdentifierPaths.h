#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

// Paths of groups and fields ("/Form/Group/Field") and the identifier questions built on them.

/// Identifiers by field or group name: the restriction of a partial validation. A set entry may hold
/// INDEX_ANY where the instances vary.
using IdentifierRestriction = std::map<std::string, std::set<RtInternalIdentifier>>;

/// The text before the last "/"; the whole path when it has none; empty when its only "/" leads.
std::string parentPath(std::string_view path);

/// The path up to, not including, the (n+1)-th "/" at or after its second character: for /A/B/C/D it is /A
/// with n = 0 and /A/B with n = 1. A path with fewer slashes than that is returned whole.
std::string pathPrefix(std::string_view path, std::int32_t n);

/// The number of "/" in the path, minus 1: 2 for /A/B/C.
std::int32_t pfadTiefe(std::string_view path);
std::int32_t countSlashes(std::string_view path);

/// The enclosing group instance of an identifier whose full path is `path`: name `parentPath`, the first
/// max(1, n - 1) of its n indices, its number, no spec, no text. Nothing when the parent path is empty.
std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view path);

/// Position of the first element equal to `value`; -1 when there is none.
std::int32_t indexOfValue(const Indices& indices, std::int32_t value);

/// Whether some index is INDEX_UNRESOLVED.
bool hasUnresolvedIndex(const RtInternalIdentifier& identifier);

/// Whether the entry of the identifier's name holds an equal identifier or a pattern that covers it.
bool restrictionContains(const IdentifierRestriction& restriction, const RtInternalIdentifier& identifier);

/// True without a restriction, else `restrictionContains`.
bool isNamedInRestriction(const IdentifierRestriction* restriction, const RtInternalIdentifier& identifier);

}  // namespace vindelrules_39_0
