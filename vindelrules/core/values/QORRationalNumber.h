#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/core/values/RationalNumber.h"

namespace vindelrules_39_0 {

class IFormatDefinition;
class QORString;

/// A number of a rule: an exact value and what is known about the value it stands for.
///
/// `isFromInvalid`: derived from an input that could not be evaluated; every comparison with it is false.
/// `mayBeLarger`, `mayBeSmaller`: a missing amount was taken as 0, so the true value may lie above or
/// below the held one. Arithmetic carries these flags through; an operand whose held value is invalid
/// (see RationalNumber) makes the result the invalid number.
class QORRationalNumber final {
public:
    /// The number read from a text, flags clear.
    explicit QORRationalNumber(const std::string& text);

    /// The number of a field value. A missing value reads as 0 that may be larger, and also smaller unless
    /// the field's number format forbids a sign; a value that could not be evaluated reads as 0 from an
    /// invalid input. `format` may be null.
    QORRationalNumber(const QORString& wert, const IFormatDefinition* format);

    QORRationalNumber(const RationalNumber& wert, bool isFromInvalid, bool mayBeLarger, bool mayBeSmaller)
        : wert_(wert), isFromInvalid_(isFromInvalid), mayBeLarger_(mayBeLarger), mayBeSmaller_(mayBeSmaller) {}
    QORRationalNumber(std::int32_t wert, bool isFromInvalid, bool mayBeLarger, bool mayBeSmaller)
        : QORRationalNumber(RationalNumber(wert), isFromInvalid, mayBeLarger, mayBeSmaller) {}

    /// 0/0, flags clear.
    static QORRationalNumber ungueltig() { return QORRationalNumber(RationalNumber(0, 0), false, false, false); }
    /// 0 from an input that could not be evaluated.
    static QORRationalNumber vonUngueltigerEingabe() { return QORRationalNumber(0, true, false, false); }
    /// 0 for a missing amount that may be larger or smaller.
    static QORRationalNumber fehlend() { return QORRationalNumber(0, false, true, true); }

    const RationalNumber& getRationalNumber() const noexcept { return wert_; }
    void setze(const RationalNumber& wert, bool isFromInvalid, bool mayBeLarger, bool mayBeSmaller);

    bool isFromInvalid() const noexcept { return isFromInvalid_; }
    bool mayBeLarger() const noexcept { return mayBeLarger_; }
    bool mayBeSmaller() const noexcept { return mayBeSmaller_; }
    /// Whether the held value is invalid; not the same as isFromInvalid.
    bool isInvalid() const noexcept { return wert_.isInvalid(); }
    bool isUncertain() const noexcept { return mayBeLarger_ || mayBeSmaller_; }
    bool isNegative() const { return wert_ < 0; }
    bool isPositive() const { return wert_ > 0; }

    /// A zero divisor gives the invalid number.
    friend QORRationalNumber operator+(const QORRationalNumber& a, const QORRationalNumber& b);
    friend QORRationalNumber operator-(const QORRationalNumber& a, const QORRationalNumber& b);
    friend QORRationalNumber operator*(const QORRationalNumber& a, const QORRationalNumber& b);
    friend QORRationalNumber operator/(const QORRationalNumber& a, const QORRationalNumber& b);

    QORRationalNumber abs() const;
    QORRationalNumber kehrwert() const;
    /// The larger operand, `other` on a tie; it may be larger when either may be.
    QORRationalNumber max(const QORRationalNumber& other) const;
    /// The smaller operand, `other` on a tie; it may be smaller when either may be.
    QORRationalNumber min(const QORRationalNumber& other) const;

    /// Rounded half away from zero, up, or down to `kommastellen` places; flags kept. Throws
    /// std::runtime_error for negative places.
    QORRationalNumber runde(std::int32_t kommastellen) const;
    QORRationalNumber aufrunden(std::int32_t kommastellen) const;
    QORRationalNumber abrunden(std::int32_t kommastellen) const;

    /// Throws DivisionByZero for an invalid held value.
    std::int64_t toLong() const { return wert_.toLong(); }

    // On the held values alone, flags aside; each is false when either held value is invalid.
    friend bool operator<(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ < b.wert_; }
    friend bool operator<=(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ <= b.wert_; }
    friend bool operator>(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ > b.wert_; }
    friend bool operator>=(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ >= b.wert_; }
    friend bool operator==(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ == b.wert_; }
    friend bool operator!=(const QORRationalNumber& a, const QORRationalNumber& b) { return a.wert_ != b.wert_; }

private:
    QORRationalNumber gerundet(std::int32_t kommastellen, std::int32_t art) const;

    RationalNumber wert_;
    bool isFromInvalid_ = false;
    bool mayBeLarger_ = false;
    bool mayBeSmaller_ = false;
};

}  // namespace vindelrules_39_0
