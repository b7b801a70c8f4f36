#pragma once

#include <cstdint>
#include <string>

namespace tavo::bench {

/// A transfer document with `blocks` copies of the one payload block of `example`, the n-th with the
/// ticket "Tn", so that the document stays valid: tickets must differ between blocks.
/// Throws std::invalid_argument when `example` holds not exactly one block with the ticket "T1".
std::string multiplyBlocks(const std::string& example, std::int32_t blocks);

/// The whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace tavo::bench
