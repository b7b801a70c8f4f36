#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

class RtInternalIdentifier;

// Slices and small questions of index vectors, shared by the check context and the validation command.

/// The elements from `from` up to the smaller of `to` and the size, padded with 0 to the length to - from;
/// empty when `from` equals the size or `to`. Throws std::invalid_argument when the size is below `from`
/// or `to` is below `from`.
Indices copySubVector(const Indices& source, std::size_t from, std::size_t to);

/// The elements from `from` up to the smaller of `to` and the size; empty when `from` is not below that.
Indices subVector(const Indices& source, std::size_t from, std::size_t to);

/// The number followed by all indices.
Indices numberAndIndices(const RtInternalIdentifier& identifier);
/// The number followed by all indices but the last.
Indices numberAndIndicesButLast(const RtInternalIdentifier& identifier);
/// The last index. Throws std::out_of_range for an identifier without indices.
std::int32_t lastIndex(const RtInternalIdentifier& identifier);

/// "1,2,3" to (1, 2, 3); blanks around an element are ignored. Throws std::invalid_argument for an element
/// that is not a decimal integer of 32 bits.
Indices parseIndexList(std::string_view text);

/// Whether the name is a path.
bool containsSlash(std::string_view name);

/// Whether two vectors of equal length agree from position `from` on; false for different lengths.
bool agreeFrom(const Indices& a, const Indices& b, std::size_t from);

}  // namespace vindelrules_39_0
