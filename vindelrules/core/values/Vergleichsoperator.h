#pragma once

#include <cstdint>

namespace vindelrules_39_0 {

/// The comparison operator of a generated rule, as its code. Codes outside the named ones can be built;
/// the comparison that meets one raises the error of faulty generated code.
class Vergleichsoperator {
public:
    static constexpr std::int32_t kGroesser = 0;
    static constexpr std::int32_t kUngleich = 1;
    static constexpr std::int32_t kKleiner = 2;
    static constexpr std::int32_t kGleich = 3;
    static constexpr std::int32_t kGroesserGleich = 4;
    static constexpr std::int32_t kKleinerGleich = 5;
    /// Tolerance comparisons: the numbers differ by more than 10, 5, 2 or 1.
    static constexpr std::int32_t kToleranz10 = 8;
    static constexpr std::int32_t kToleranz5 = 9;
    static constexpr std::int32_t kToleranz2 = 10;
    static constexpr std::int32_t kToleranz1 = 11;

    constexpr explicit Vergleichsoperator(std::int32_t code) : code_(code) {}

    constexpr std::int32_t getCode() const noexcept { return code_; }

private:
    std::int32_t code_;
};

}  // namespace vindelrules_39_0
