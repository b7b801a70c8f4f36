#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

/// One index per path level, outermost level first. Real positions start at 1.
using Indices = std::vector<std::int32_t>;

/// Reserved values of identifier numbers and indices, shared by the runtime and every identifier class.
/// A level that does not repeat has the index 1.
inline constexpr std::int32_t INDEX_ANY = 0;              ///< in patterns: matches any value
inline constexpr std::int32_t INDEX_CURRENT = -1;         ///< in templates: the current loop index of that level
inline constexpr std::int32_t NUMBER_NONE = -2;           ///< no number; payload identifiers always carry it
inline constexpr std::int32_t INDEX_SEMANTIC = -4;        ///< the level is given by the semantic index specification
inline constexpr std::int32_t INDEX_UNRESOLVED = -5;      ///< no instance carries the semantic value
inline constexpr std::int32_t INDEX_SEMANTIC_LEVEL = -6;  ///< in templates: the level iterates over semantic values

/// A field or group instance, or a pattern of either: a path of group and field names separated by "/",
/// a number and one index per path part. This is the form in which identifiers cross component borders
/// (data sets, the result sink, the host's payload identifier).
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The path; the reference stays valid as long as the identifier lives unchanged.
    virtual const std::string& getName() const = 0;

    /// The index vector; the reference stays valid as long as the identifier lives unchanged.
    virtual const Indices& getIndices() const = 0;

    /// The number; NUMBER_NONE when there is none.
    virtual std::int32_t getNumber() const = 0;

    /// A copy of the same dynamic type, owned by the caller.
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

}  // namespace vindelrules_39_0
