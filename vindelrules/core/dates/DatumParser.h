#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vindelrules/core/dates/DatumText.h"
#include "vindelrules/core/pattern/Pattern.h"

namespace vindelrules_39_0 {

/// The parts read from one date text: the part letter (d, M, y, H, m, s) and its value.
class datumPartsList {
public:
    void setze(char buchstabe, std::uint16_t wert) { teile_[buchstabe] = wert; }
    bool enthaelt(char buchstabe) const { return teile_.contains(buchstabe); }
    /// The value of the part, or `vorgabe` when it was not read.
    std::uint16_t teilOderVorgabe(char buchstabe, std::uint16_t vorgabe) const;
    bool empty() const noexcept { return teile_.empty(); }
    std::size_t size() const noexcept { return teile_.size(); }

private:
    std::map<char, std::uint16_t> teile_;
};

/// Reading date texts by their pattern and writing date-times by a pattern. The tokens are "dd" and "d",
/// "MM" and "M", "yyyy", "HH", "mm" and "ss"; every other character of a pattern is a separator that must
/// stand in the text as it stands in the pattern. A single y, yy, H, m or s is no token but a literal letter.
namespace DatumParser {

/// The messages of parseOrThrow.
inline constexpr std::string_view kKeineTeile = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
inline constexpr std::string_view kUngueltigeTeile =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

/// The part letters of the pattern in the order in which their tokens first stand in it.
std::string teilReihenfolge(std::string_view muster);

/// The expression that matches a text of the pattern, with one capture group per token and per separator;
/// compiled once per pattern for the life of the process.
const Pattern& patternToRegex(std::string_view muster);

/// The numbers of the text in the order of their tokens; empty when the text does not match or a
/// separator in it differs from the pattern's.
std::vector<std::uint16_t> leseWerte(const std::string& text, std::string_view muster);

/// The parts of the text, one per token; empty unless every token got its number.
datumPartsList leseTeile(const DatumText& datum);

/// Whether each part present lies in its range: day within its month (February has 29 days in a leap year,
/// and an absent year is none), month 1 to 12, year 1400 to 9999, hour below 24, minute and second below 60.
bool checkParts(const datumPartsList& teile);

/// The date-time of the parts, an absent part being day 1, month 1, year 1970 or 0 for the time.
/// Unchecked: a date the calendar lacks raises the date library's std::out_of_range.
boost::posix_time::ptime toDate(const datumPartsList& teile);

/// The checked reading: std::runtime_error kKeineTeile when the text does not fit the pattern,
/// kUngueltigeTeile when a part lies outside its range.
boost::posix_time::ptime parseOrThrow(const DatumText& datum);

/// The date-time written by the pattern: each token's part in the order of the pattern, day, month, hour,
/// minute and second with two digits whatever the token's width, the year as it is, the pattern's separators
/// between them in turn and its last one after them when the pattern ends with it. A pattern without tokens
/// gives day, month and year unpadded with the first separator between them. Not-a-date-time and the
/// infinities give the empty text.
std::string format(const boost::posix_time::ptime& zeitpunkt, std::string_view muster);

}  // namespace DatumParser

}  // namespace vindelrules_39_0
