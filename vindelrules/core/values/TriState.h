#pragma once

#include <cstdint>

namespace vindelrules_39_0 {

/// The three-valued result of rule predicates and comparisons. A rule reports whenever its combined
/// result is not kFalsch.
struct TriState {
    static constexpr std::int32_t kWahr = 0;
    /// True on the values held, but a missing amount could change the answer.
    static constexpr std::int32_t kWahrUnsicher = 1;
    /// False, or not evaluable.
    static constexpr std::int32_t kFalsch = 2;
};

}  // namespace vindelrules_39_0
