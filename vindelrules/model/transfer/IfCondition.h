#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

/// A condition on a source value under which a target of a value transfer receives it; a plain value.
class IfCondition {
public:
    /// The relations, comparing the value with the condition text as exact numbers.
    static constexpr std::int32_t GROESSER = 0;
    static constexpr std::int32_t GROESSER_GLEICH = 1;
    static constexpr std::int32_t KLEINER = 2;
    static constexpr std::int32_t KLEINER_GLEICH = 3;
    static constexpr std::int32_t GLEICH = 4;
    static constexpr std::int32_t UNGLEICH = 5;
    /// Satisfied by every value; so is every other number.
    static constexpr std::int32_t IMMER = 6;

    IfCondition() = default;
    IfCondition(std::int32_t art, std::string bedingung) : art_(art), bedingung_(std::move(bedingung)) {}

    /// Both texts are read leniently as RationalNumber reads them, so "0" equals "0.00" and a text without
    /// digits reads as 0.
    bool isSatisfiedBy(const std::string& wert) const;

    std::int32_t getArt() const noexcept { return art_; }
    const std::string& getBedingung() const noexcept { return bedingung_; }

private:
    std::int32_t art_ = IMMER;
    std::string bedingung_;
};

}  // namespace vindelrules_39_0
