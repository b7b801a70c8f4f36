/*
 * Computes with exact fractions and works out, beside each value, in which directions the true one
 * may differ. The operators, abs and kehrwert turn away invalid operands, take the value from
 * RationalNumber and the flags from signs and directions, and pass both to ergebnis, which swaps a
 * failed value for the invalid number without flags. max and min choose between two valid operands
 * and need no such step.
 */
#include "vindelrules/core/values/QORRationalNumber.h"

#include <boost/any.hpp>

#include "vindelrules/core/values/QORString.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

namespace {

/// Whether a missing value of the field may stand for a negative amount: as the number format's sign
/// setting says, and yes for any other format or none.
bool fehlenderWertDarfKleinerSein(const IFormatDefinition* format) {
    if (format == nullptr || format->getFormatArt() != IFormatDefinition::FORMATART_ZAHL) return true;
    const bool* vorzeichen = boost::any_cast<bool>(&format->getWert(KEY_Vorzeichen));
    // The pointer form of any_cast yields null instead of throwing when the setting holds no bool;
    // a sign then counts as allowed.
    return vorzeichen == nullptr || *vorzeichen;
}

/// The flags of a product: whether a × b may be larger, and whether it may be smaller.
struct Produktflags {
    bool larger;
    bool smaller;
};

Produktflags produktflags(const QORRationalNumber& a, const QORRationalNumber& b) {
    // P: x's uncertainty, scaled by a positive or negative y, pushes the product up; Q pushes it down.
    const auto p = [](const QORRationalNumber& x, const QORRationalNumber& y) {
        return (y.isPositive() && x.mayBeLarger()) || (y.isNegative() && x.mayBeSmaller());
    };
    const auto q = [](const QORRationalNumber& x, const QORRationalNumber& y) {
        return (y.isPositive() && x.mayBeSmaller()) || (y.isNegative() && x.mayBeLarger());
    };
    // The leading terms cover both factors moving at once: 0 times 0, each able to grow, may be
    // larger though p and q see no sign. An exact 0 times an uncertain 7 sets neither flag.
    return {(a.mayBeLarger() && b.mayBeLarger()) || (a.mayBeSmaller() && b.mayBeSmaller()) || p(a, b) || p(b, a),
            (a.mayBeLarger() && b.mayBeSmaller()) || (a.mayBeSmaller() && b.mayBeLarger()) || q(a, b) || q(b, a)};
}

/// The result of an operation, or the invalid number when the operation left 64 bits or divided by zero.
QORRationalNumber ergebnis(const RationalNumber& wert, bool isFromInvalid, bool mayBeLarger, bool mayBeSmaller) {
    if (wert.isInvalid()) return QORRationalNumber::ungueltig();
    return QORRationalNumber(wert, isFromInvalid, mayBeLarger, mayBeSmaller);
}

}  // namespace

QORRationalNumber::QORRationalNumber(const std::string& text) : wert_(text) {}

QORRationalNumber::QORRationalNumber(const QORString& wert, const IFormatDefinition* format) {
    if (!wert.isNull() && !wert.isInvalid()) {
        // A number too big for 64 bits makes the held value invalid but leaves isFromInvalid
        // false.
        wert_ = RationalNumber(wert.text());
        return;
    }
    isFromInvalid_ = wert.isInvalid();
    mayBeLarger_ = wert.isNull();
    mayBeSmaller_ = wert.isNull() && fehlenderWertDarfKleinerSein(format);
}

void QORRationalNumber::setze(const RationalNumber& wert, bool isFromInvalid, bool mayBeLarger, bool mayBeSmaller) {
    wert_ = wert;
    isFromInvalid_ = isFromInvalid;
    mayBeLarger_ = mayBeLarger;
    mayBeSmaller_ = mayBeSmaller;
}

QORRationalNumber operator+(const QORRationalNumber& a, const QORRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid()) return QORRationalNumber::ungueltig();
    return ergebnis(a.wert_ + b.wert_, a.isFromInvalid_ || b.isFromInvalid_, a.mayBeLarger_ || b.mayBeLarger_,
                    a.mayBeSmaller_ || b.mayBeSmaller_);
}

QORRationalNumber operator-(const QORRationalNumber& a, const QORRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid()) return QORRationalNumber::ungueltig();
    // The flags of b cross over: an exact 5 minus a 0 that may only be larger is a 5 that may only
    // be smaller.
    return ergebnis(a.wert_ - b.wert_, a.isFromInvalid_ || b.isFromInvalid_, a.mayBeLarger_ || b.mayBeSmaller_,
                    a.mayBeSmaller_ || b.mayBeLarger_);
}

QORRationalNumber operator*(const QORRationalNumber& a, const QORRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid()) return QORRationalNumber::ungueltig();
    const Produktflags flags = produktflags(a, b);
    return ergebnis(a.wert_ * b.wert_, a.isFromInvalid_ || b.isFromInvalid_, flags.larger, flags.smaller);
}

QORRationalNumber operator/(const QORRationalNumber& a, const QORRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid() || b.wert_ == 0) return QORRationalNumber::ungueltig();
    // Only the flags use the reciprocal; the quotient is divided directly. In 8 / 4 with a 4 that
    // may be larger, 1/4 may be smaller, and so may the 2.
    const Produktflags flags = produktflags(a, b.kehrwert());
    return ergebnis(a.wert_ / b.wert_, a.isFromInvalid_ || b.isFromInvalid_, flags.larger, flags.smaller);
}

QORRationalNumber QORRationalNumber::abs() const {
    if (isInvalid()) return ungueltig();
    // A -3 that may be larger could be -1 or 5, so the magnitude 3 gets both flags; a 0 never gets
    // the smaller one.
    return ergebnis(wert_.abs(), isFromInvalid_, mayBeLarger_ || mayBeSmaller_,
                    (isPositive() && mayBeSmaller_) || (isNegative() && mayBeLarger_));
}

QORRationalNumber QORRationalNumber::kehrwert() const {
    if (isInvalid()) return ungueltig();
    // The true value may lie across zero: a 4 that may be smaller could be 2 or -4, so 1/4 gets
    // both flags.
    return ergebnis(wert_.kehrwert(), isFromInvalid_, mayBeSmaller_ || (isNegative() && mayBeLarger_),
                    mayBeLarger_ || (isPositive() && mayBeSmaller_));
}

QORRationalNumber QORRationalNumber::max(const QORRationalNumber& other) const {
    if (isInvalid() || other.isInvalid()) return ungueltig();
    const QORRationalNumber& gewaehlt = *this > other ? *this : other;
    // Either operand can raise the maximum, but the chosen one keeps it up: an exact 5 against a
    // missing 0 may be larger, not smaller.
    return QORRationalNumber(gewaehlt.wert_, isFromInvalid_ || other.isFromInvalid_, mayBeLarger_ || other.mayBeLarger_,
                             gewaehlt.mayBeSmaller_);
}

QORRationalNumber QORRationalNumber::min(const QORRationalNumber& other) const {
    if (isInvalid() || other.isInvalid()) return ungueltig();
    const QORRationalNumber& gewaehlt = *this < other ? *this : other;
    return QORRationalNumber(gewaehlt.wert_, isFromInvalid_ || other.isFromInvalid_, gewaehlt.mayBeLarger_,
                             mayBeSmaller_ || other.mayBeSmaller_);
}

QORRationalNumber QORRationalNumber::gerundet(std::int32_t kommastellen, std::int32_t art) const {
    // Called before the invalid check, so kommastellen reaches runde even when the held value is
    // invalid.
    const RationalNumber wert = wert_.runde(kommastellen, art);
    if (isInvalid()) return ungueltig();
    return ergebnis(wert, isFromInvalid_, mayBeLarger_, mayBeSmaller_);
}

QORRationalNumber QORRationalNumber::runde(std::int32_t kommastellen) const {
    return gerundet(kommastellen, Rundungsart::kKaufmaennisch);
}

QORRationalNumber QORRationalNumber::aufrunden(std::int32_t kommastellen) const {
    return gerundet(kommastellen, Rundungsart::kAufrunden);
}

QORRationalNumber QORRationalNumber::abrunden(std::int32_t kommastellen) const {
    return gerundet(kommastellen, Rundungsart::kAbrunden);
}

}  // namespace vindelrules_39_0
