#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <vector>

namespace vindelrules_39_0 {

class ValidationLogger;

/// A closed range of two real date-times, from a date-range field. It may be empty (from after to), and an
/// empty range overlaps nothing.
class DatumBereich {
public:
    /// Throws std::runtime_error when from or to is not a real date-time. The rule log is not owned; it must
    /// outlive the range, and may be null.
    DatumBereich(const boost::posix_time::ptime& von, const boost::posix_time::ptime& bis,
                 const ValidationLogger* regelLog);

    const boost::posix_time::ptime& von() const noexcept { return von_; }
    const boost::posix_time::ptime& bis() const noexcept { return bis_; }
    const ValidationLogger* regelLog() const noexcept { return regelLog_; }

    /// From is not later than to.
    bool istGueltig() const;
    /// Both ranges are valid and share at least one instant; touching ends overlap.
    bool ueberschneidet(const DatumBereich& anderer) const;
    /// Overlaps any of the ranges.
    bool ueberschneidetEines(const std::vector<DatumBereich>& bereiche) const;

private:
    boost::posix_time::ptime von_;
    boost::posix_time::ptime bis_;
    const ValidationLogger* regelLog_;
};

}  // namespace vindelrules_39_0
