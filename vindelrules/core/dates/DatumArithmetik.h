#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

#include "vindelrules/core/values/QORDate.h"
#include "vindelrules/core/values/QORRationalNumber.h"

// Adding to dates, taking their parts and measuring between them, for the rule built-ins. The operations on
// QORDate never throw for null or invalid operands; they carry the flags into the result. A result that
// would leave the calendar (1400 to 9999) raises the date library's range error.
namespace vindelrules_39_0 {

/// The unit of a date operation, as the generated rules pass it. Every code not named here means seconds.
struct Zeiteinheit {
    static constexpr std::int32_t kJahr = 1;
    static constexpr std::int32_t kMonat = 2;
    static constexpr std::int32_t kTag = 5;
    static constexpr std::int32_t kStunde = 11;
    static constexpr std::int32_t kMinute = 12;
    static constexpr std::int32_t kSekunde = 13;
};

/// The date plus the amount, truncated toward zero, in the unit. An invalid date or an amount from an
/// invalid input gives an invalid not-a-date-time; a null date or an uncertain amount marks the result null,
/// so an uncertain amount still moves the date but the result stands for a missing value.
QORDate dateAdd(const QORDate& datum, const QORRationalNumber& anzahl, std::int32_t zeiteinheit);

/// The value plus n units: years and months keep the day of month where the target month has it and take
/// its last day otherwise (with years, the last day of a month also goes to the last day of the target
/// month, so 28 February 2023 plus one year is 29 February 2024). Throws boost::gregorian::bad_year when the
/// result leaves the calendar. Not-a-date-time stays as it is.
boost::posix_time::ptime addUnits(const boost::posix_time::ptime& wert, std::int64_t anzahl, std::int32_t zeiteinheit);

/// The value plus n months with the day of month kept and clamped to the target month's length: 31 January
/// plus one month is the last day of February, 28 February 2023 plus one month is 28 March 2023.
boost::posix_time::ptime addMonthsClamped(const boost::posix_time::ptime& wert, std::int64_t monate);

/// The year, month (1 to 12), day of month, hour, minute or second of the date; 0 for not-a-date-time, the
/// number from an invalid input for an invalid date and the missing number for a null one.
QORRationalNumber datePart(const QORDate& datum, std::int32_t zeiteinheit);

/// b − a in whole units, truncated toward zero: completed years and months (anniversaries as addUnits counts
/// them), days from whole hours, and hours, minutes and seconds from whole seconds. So 31 January to
/// 28 February is 1 month and 28 days. 0 when either is not-a-date-time; invalid and null operands as datePart.
QORRationalNumber dateDifference(const QORDate& a, const QORDate& b, std::int32_t zeiteinheit);

/// True when both are real date-times: neither is not-a-date-time (nor an infinity).
bool beideGueltig(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

}  // namespace vindelrules_39_0
