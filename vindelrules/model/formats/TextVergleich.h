#pragma once

#include <cstdint>
#include <string_view>

namespace vindelrules_39_0 {

/// -1, 0 or 1 by the bytes of both texts with ASCII letters taken as capitals; other bytes, those of
/// umlauts among them, compare as they stand. Independent of the locale.
std::int32_t vergleicheOhneGrossKlein(std::string_view a, std::string_view b);

}  // namespace vindelrules_39_0
