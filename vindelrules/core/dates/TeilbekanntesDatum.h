#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vindelrules/core/dates/DatumOption.h"
#include "vindelrules/core/dates/DatumTeil.h"
#include "vindelrules/core/dates/DatumText.h"

/// Dates whose day, month or year may be unknown, the unknown part written as zeros ("00", "0000").
/// A part of a text is found by the pattern: with a separator (the pattern's first character other than
/// d, M and y) text and pattern are split at it and the part is the text's piece at the place of the pattern's
/// piece that holds the letter; without one the part stands where the letter stands in the pattern.
/// A text with fewer pieces or characters than its pattern gives the empty text for a part and is never
/// written outside its bounds.
namespace vindelrules_39_0::TeilbekanntesDatum {

/// How much of a date may be unknown (the format key "TeilBekanntArt").
inline constexpr std::int32_t kBekannt = 0;
inline constexpr std::int32_t kTagOptional = 1;
inline constexpr std::int32_t kMonatOptional = 2;
inline constexpr std::int32_t kJahrOptional = 3;

/// The index of the pattern's piece, split at the separator, that holds the part's letter; throws
/// std::runtime_error "Illegales TeilbekanntesDatum <pattern>, <separator>" when none does.
std::size_t partPosition(std::string_view muster, std::string_view trenner, const DatumTeil& teil);

/// The text of the part; the empty text when the pattern lacks its letter.
std::string teilText(const DatumText& datum, const DatumTeil& teil);
/// The part's text is its zeros.
bool istUnbekannt(const DatumText& datum, const DatumTeil& teil);
bool istJahrUnbekannt(const DatumText& datum);

/// Writes the value in place of the part; true when the text changed.
bool setzeTeil(DatumText& datum, const DatumTeil& teil, std::string_view wert);
/// setzeTeil when the pattern has the part and the part is unknown; else false.
bool ersetzeWennUnbekannt(DatumText& datum, const DatumTeil& teil, std::string_view wert);

/// Replaces an unknown day by 01, an unknown month by 01 and an unknown year by 2000, so that the text
/// parses, and gives the parts it replaced in that order (see ersetzeUnbekannteTeile).
std::vector<DatumTeil> unknownParts(DatumText& datum);

/// Completes unknown parts for one end of a range: the month becomes the option's month, the day 01 or, for
/// the end, the last day of that month. Raises as DatumText::toDatum when the end's month or year does not read.
void ersetzeFuerBereich(DatumText& datum, const DatumOption& option);

/// 0 when the unknown parts of the text are allowed under the TeilBekanntArt, else the number of the formal
/// error: 53 to 62. A lone "0" as day or month is always an error. Throws std::runtime_error
/// "Unbekannte Art der Teilbekanntheit: '<art>" for an art outside kBekannt to kJahrOptional.
std::int32_t pruefe(const DatumText& datum, std::int32_t teilBekanntArt);

}  // namespace vindelrules_39_0::TeilbekanntesDatum

namespace vindelrules_39_0 {

/// Writes the zeros of each listed part back into the text: the inverse of TeilbekanntesDatum::unknownParts.
void ersetzeUnbekannteTeile(DatumText& datum, const std::vector<DatumTeil>& teile);

/// The date-time of a partially known date, placed after every fully known date of its period: an unknown or
/// absent year counts as 4000, month as 12 and day as the month's last, and the time is 23:59:59.997 with
/// one part unknown, .998 with two and .999 with all three, so that less known dates sort later; a fully
/// known date lies at 00:00. A pattern with an hour reads as DatumText::toDatum. Throws the parser's
/// std::runtime_error when the text does not fit the pattern, and the date library's std::out_of_range for
/// a known part the calendar lacks.
boost::posix_time::ptime parseTeilbekanntesDatum(const DatumText& datum);

}  // namespace vindelrules_39_0
