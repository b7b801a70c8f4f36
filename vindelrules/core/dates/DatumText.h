#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

class DatumOption;

/// A date text together with its pattern (see DatumParser). The completing operations change both in step,
/// so that the text keeps fitting the pattern.
class DatumText {
public:
    DatumText(std::string text, std::string muster) : text_(std::move(text)), muster_(std::move(muster)) {}

    const std::string& text() const noexcept { return text_; }
    const std::string& muster() const noexcept { return muster_; }
    void setText(std::string text) { text_ = std::move(text); }

    /// Adds the year to a pattern that has neither y nor H: the pattern's first separator when it does not
    /// end with it, then "yyyy" to the pattern and the year in decimal to the text. So 31.12 with dd.MM and
    /// 2000 becomes 31.12.2000 with dd.MM.yyyy.
    void ergaenzeJahr(std::int32_t jahr);
    /// Makes text and pattern agree on a trailing first separator: whichever ends with it, the other gets it.
    void gleicheTrennerAn();
    /// gleicheTrennerAn when `angleichen`, then ergaenzeJahr when `muster` lacks the year.
    void vervollstaendige(const std::string& muster, bool angleichen, std::int32_t jahr);
    /// Adds the month and then the day that a pattern without hour lacks, each before the text with the
    /// pattern's first separator: the month is the option's, the day 01 for the start of a range and the
    /// month's last for its end. So 05.2021 with MM.yyyy becomes 01.05.2021 or 31.05.2021 with dd.MM.yyyy.
    /// Raises as toDatum when the end's last day cannot be found.
    void ergaenzeTagUndMonat(const DatumOption& option);

    /// True when the text fits the pattern, whether or not its parts lie in their ranges.
    bool istGueltig() const;
    /// The date-time of the text without range checks: std::runtime_error DatumParser::kKeineTeile when the
    /// text does not fit the pattern, the date library's std::out_of_range for a date the calendar lacks.
    boost::posix_time::ptime toDatum() const;
    /// toDatum of the text completed with the year; not-a-date-time when that raises.
    boost::posix_time::ptime toDatumOderUngueltig(std::int32_t jahr) const;
    /// toDatum of the text completed with the year and then with day and month for one end of a range;
    /// not-a-date-time when that raises.
    boost::posix_time::ptime toDatumFuerBereich(std::int32_t jahr, const DatumOption& option) const;
    /// The last day of the text's month in decimal, 28 to 31. Raises as toDatum.
    std::string letzterTagText() const;

private:
    std::string text_;
    std::string muster_;
};

}  // namespace vindelrules_39_0
