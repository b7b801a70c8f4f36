#pragma once

#include <cstdint>
#include <memory>

#include "vindelrules/model/IFormatDefinition.h"

namespace vindelrules_39_0 {

/// The format kinds of the field tables, each naming the record layout (FormatDaten.h) its record has.
namespace FormatRecordArt {
inline constexpr std::int32_t kZahl = 0;                            ///< FormatDatenZahl
inline constexpr std::int32_t kString = 1;                          ///< FormatDatenString
inline constexpr std::int32_t kDatum = 2;                           ///< FormatDatenDatum
inline constexpr std::int32_t kDatumBereich = 3;                    ///< FormatDatenDatumBereich
inline constexpr std::int32_t kJa = 4;                              ///< FormatDatenJa
inline constexpr std::int32_t kJaNein = 5;                          ///< FormatDatenJaNein
inline constexpr std::int32_t kVordefiniert = 6;                    ///< FormatDatenVordefiniert
inline constexpr std::int32_t kEnumeration = 7;                     ///< FormatDatenEnumeration
inline constexpr std::int32_t kNichtAbgeschlosseneEnumeration = 8;  ///< FormatDatenNichtAbgeschlosseneEnumeration
}  // namespace FormatRecordArt

/// A new format of that kind built from its record, which must have the kind's layout; the format keeps
/// copies of what it needs, so the record may go afterwards. Null for a kind outside 0 to 8.
/// Throws std::runtime_error for a null record, and what the format's constructor throws.
std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t art, const void* record);

}  // namespace vindelrules_39_0
