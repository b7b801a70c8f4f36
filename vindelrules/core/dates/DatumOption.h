#pragma once

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

/// Which end of a date range a completion serves: BEGINN (0) completes a missing month with "01" and a
/// missing day with "01", ENDE (1) with "12" and the month's last day.
class DatumOption {
public:
    static const DatumOption BEGINN;
    static const DatumOption ENDE;

    constexpr std::int32_t getWert() const noexcept { return wert_; }
    /// "01" for the start, "12" for the end.
    std::string monatText() const { return wert_ == 0 ? "01" : "12"; }

    friend constexpr bool operator==(const DatumOption&, const DatumOption&) = default;

private:
    constexpr explicit DatumOption(std::int32_t wert) : wert_(wert) {}

    std::int32_t wert_;
};

inline constexpr DatumOption DatumOption::BEGINN{0};
inline constexpr DatumOption DatumOption::ENDE{1};

/// BEGINN when `beginn` is set, else ENDE.
constexpr const DatumOption& getDatumOption(bool beginn) noexcept {
    return beginn ? DatumOption::BEGINN : DatumOption::ENDE;
}

}  // namespace vindelrules_39_0
