/*
 * Evaluates an operator code on two numbers, dates or texts. For numbers the relation is first
 * decided on the held values, and one that holds is then graded certain or uncertain from the
 * may-be flags of both operands. Dates and texts have no such flags and give a plain bool. Their
 * check for a missing operand comes before the switch, so an unsuitable code raises an error only
 * when both operands are present.
 */
#include "vindelrules/core/values/Vergleiche.h"

#include <stdexcept>

#include "vindelrules/core/values/Int128.h"
#include "vindelrules/core/values/TriState.h"

namespace vindelrules_39_0 {

namespace {

using Op = Vergleichsoperator;

// `ende` closes the message after the code: nothing for numbers, a line break for dates and texts.
std::runtime_error unbekannterOperator(Vergleichsoperator op, const char* ende) {
    return std::runtime_error("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                              std::to_string(op.getCode()) + ">" + ende);
}

/// The answer for an order that holds: uncertain when the flags could reverse it.
std::int32_t wennErfuellt(bool erfuellt, bool unsicher) {
    // A relation that fails on the held values stays kFalsch whatever the flags say: 3 > 5 is not
    // raised to uncertain because the 3 may be larger.
    if (!erfuellt) return TriState::kFalsch;
    return unsicher ? TriState::kWahrUnsicher : TriState::kWahr;
}

/// |a - b| > grenze for two valid numbers, decided exactly like the ordinary comparisons: the difference
/// of two such numbers need not fit 64 bits.
bool weiterAlsEntfernt(const RationalNumber& a, const RationalNumber& b, std::int32_t grenze) {
    using int128::Int256;
    // Multiplying out both denominators keeps the inequality's direction because valid
    // denominators are positive. For 1/2 and 8/3 with grenze 2 this compares |1*3 - 8*2| = 13 with
    // 2*2*3 = 12, so they are further apart. The right side can exceed 128 bits, hence Int256. A
    // difference of exactly `grenze` does not count.
    const Int256 differenz = Int256(a.zaehler()) * b.nenner() - Int256(b.zaehler()) * a.nenner();
    return abs(differenz) > Int256(grenze) * a.nenner() * b.nenner();
}

// Numbers further apart than a grenze of 1 or more surely differ, which is what triStateAusFlags
// requires.
std::int32_t toleranz(const QORRationalNumber& a, const QORRationalNumber& b, std::int32_t grenze) {
    const bool erfuellt = weiterAlsEntfernt(a.getRationalNumber(), b.getRationalNumber(), grenze);
    return erfuellt ? triStateAusFlags(a, b) : TriState::kFalsch;
}

}  // namespace

std::int32_t triStateAusFlags(const QORRationalNumber& a, const QORRationalNumber& b) {
    // Only movements towards each other matter. For a = 3 and b = 5 these are a larger a or a
    // smaller b; a smaller a would just widen the gap. Equal numbers would be graded as if a were
    // the larger one.
    if (a < b) return a.mayBeLarger() || b.mayBeSmaller() ? TriState::kWahrUnsicher : TriState::kWahr;
    return a.mayBeSmaller() || b.mayBeLarger() ? TriState::kWahrUnsicher : TriState::kWahr;
}

std::int32_t compareNumbers(Vergleichsoperator op, const QORRationalNumber& a, const QORRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid() || a.isFromInvalid() || b.isFromInvalid()) return TriState::kFalsch;
    // The true a - b may lie below the held one, which endangers > and >=: 7 > 5 can fail if a
    // shrinks or b grows. The next flag is the mirror case for < and <=.
    const bool nachUntenUnsicher = a.mayBeSmaller() || b.mayBeLarger();
    const bool nachObenUnsicher = a.mayBeLarger() || b.mayBeSmaller();
    switch (op.getCode()) {
        case Op::kGroesser:
            return wennErfuellt(a > b, nachUntenUnsicher);
        case Op::kGroesserGleich:
            return wennErfuellt(a >= b, nachUntenUnsicher);
        case Op::kKleiner:
            return wennErfuellt(a < b, nachObenUnsicher);
        case Op::kKleinerGleich:
            return wennErfuellt(a <= b, nachObenUnsicher);
        case Op::kGleich:
            // A shift in either direction breaks an equality, so the direction of the uncertainty
            // is not asked for here.
            return wennErfuellt(a == b, a.isUncertain() || b.isUncertain());
        case Op::kUngleich:
            return a != b ? triStateAusFlags(a, b) : TriState::kFalsch;
        case Op::kToleranz10:
            return toleranz(a, b, 10);
        case Op::kToleranz5:
            return toleranz(a, b, 5);
        case Op::kToleranz2:
            return toleranz(a, b, 2);
        case Op::kToleranz1:
            return toleranz(a, b, 1);
        default:
            throw unbekannterOperator(op, "");
    }
}

bool compareDates(Vergleichsoperator op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    // This holds for kUngleich too: a missing date does not count as different from a given one.
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
    switch (op.getCode()) {
        case Op::kGroesser:
            return b < a;
        case Op::kUngleich:
            return a != b;
        case Op::kKleiner:
            return a < b;
        case Op::kGleich:
            return a == b;
        case Op::kGroesserGleich:
            // Negating < yields >= only for values that have an order, which the not-a-date-time
            // check above ensures.
            return !(a < b);
        case Op::kKleinerGleich:
            return !(b < a);
        default:
            // The tolerance codes have no case of their own for dates and end here like an unnamed
            // code.
            throw unbekannterOperator(op, "\n");
    }
}

bool compareStrings(Vergleichsoperator op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    switch (op.getCode()) {
        case Op::kUngleich:
            return a != b;
        case Op::kGleich:
            return a == b;
        case Op::kGroesser:
        case Op::kKleiner:
        case Op::kGroesserGleich:
        case Op::kKleinerGleich:
            // The order operators and the tolerance codes are listed so that each group gets its
            // own message; the default is left to codes without a name, such as 6 or 7.
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        case Op::kToleranz10:
        case Op::kToleranz5:
        case Op::kToleranz2:
        case Op::kToleranz1:
            throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
        default:
            throw unbekannterOperator(op, "\n");
    }
}

}  // namespace vindelrules_39_0
