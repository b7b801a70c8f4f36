#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

#include "vindelrules/core/values/QORRationalNumber.h"
#include "vindelrules/core/values/Vergleichsoperator.h"

// The comparisons of generated rules. An operator code that does not suit the operands is a fault of the
// generated code and raises std::runtime_error "Fehlerhafte Codeerzeugung: ..."; bad data never raises.
namespace vindelrules_39_0 {

/// A TriState: kFalsch when either operand is invalid or from an invalid input (before the code is looked
/// at), otherwise whether the comparison holds on the held values, kWahrUnsicher when the may-be flags
/// could close the gap or reverse the order. Codes 8 to 11 ask whether the numbers differ by more than
/// 10, 5, 2 or 1.
std::int32_t compareNumbers(Vergleichsoperator op, const QORRationalNumber& a, const QORRationalNumber& b);

/// For two numbers known to differ: kWahrUnsicher when the flags could close the gap, else kWahr.
std::int32_t triStateAusFlags(const QORRationalNumber& a, const QORRationalNumber& b);

/// False when either is not-a-date-time. The tolerance codes do not apply to dates.
bool compareDates(Vergleichsoperator op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

/// False when either text is empty, whatever the code. Otherwise only == and != apply, byte for byte.
bool compareStrings(Vergleichsoperator op, const std::string& a, const std::string& b);

}  // namespace vindelrules_39_0
