#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace vindelrules_39_0 {

/// A date and time of a rule, to the microsecond, remembering whether it stands for a missing field
/// value (null) or for one that could not be evaluated (invalid). Not-a-date-time marks the absence of
/// a date; dates read without a time lie at midnight.
class QORDate final {
public:
    explicit QORDate(boost::posix_time::ptime value, bool isNull = false, bool isInvalid = false)
        : value_(value), isNull_(isNull), isInvalid_(isInvalid) {}

    const boost::posix_time::ptime& value() const noexcept { return value_; }
    bool isNull() const noexcept { return isNull_; }
    bool isInvalid() const noexcept { return isInvalid_; }

    /// Equality of the points in time, flags aside; two not-a-date-times are equal.
    bool istGleich(const QORDate& other) const { return value_ == other.value_; }

private:
    boost::posix_time::ptime value_;
    bool isNull_;
    bool isInvalid_;
};

}  // namespace vindelrules_39_0
