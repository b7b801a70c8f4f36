#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

/// How `RationalNumber::runde` treats the discarded digits.
struct Rundungsart {
    /// Half away from zero; also the meaning of every code other than the two below.
    static constexpr std::int32_t kKaufmaennisch = 0;
    static constexpr std::int32_t kAufrunden = 1;  ///< toward plus infinity
    static constexpr std::int32_t kAbrunden = 2;   ///< toward minus infinity
};

/// An exact number: a fraction of two signed 64-bit integers, so that decimal amounts such as 1234,56 are
/// held without the errors of floating point. A plain value without heap storage.
///
/// Invalid values: a zero denominator, a division by zero, or a result whose reduced numerator or
/// denominator does not fit 64 bits (intermediates are exact). Invalidity is sticky: arithmetic
/// with an invalid operand gives an invalid result, and each of the six comparisons with an invalid operand
/// is false, `!=` included. Nothing but `toLong`, and `runde` or `toString` called with negative places,
/// throws.
///
/// The sign lives in the numerator and valid denominators are positive. A zero keeps its denominator
/// (0.00 reads as 0/100) as long as that fits 64 bits, else it is 0/1; no comparison or text form tells
/// them apart.
class RationalNumber {
public:
    /// Zero, 0/1.
    RationalNumber() = default;
    RationalNumber(std::int32_t wert) : zaehler_(wert) {}
    RationalNumber(std::uint32_t wert) : zaehler_(wert) {}
    RationalNumber(std::int64_t wert) : zaehler_(wert) {}

    /// zaehler/nenner, reduced; a zero denominator gives an invalid value.
    RationalNumber(std::int32_t zaehler, std::int32_t nenner);

    /// Reads a number leniently: every digit counts, the first "." or "," starts the decimal places, a "-"
    /// anywhere makes the number negative and every other byte is skipped. So "1234,56" is 123456/100,
    /// "0,5-" is -1/2 and "abc" is 0. Invalid only when the number, reduced, does not fit.
    explicit RationalNumber(const std::string& text);

    RationalNumber(const RationalNumber&) = default;
    RationalNumber& operator=(const RationalNumber&) = default;

    RationalNumber& operator+=(const RationalNumber& rechts);
    RationalNumber& operator-=(const RationalNumber& rechts);
    RationalNumber& operator*=(const RationalNumber& rechts);
    /// A zero divisor makes the value invalid; it does not throw.
    RationalNumber& operator/=(const RationalNumber& rechts);

    friend RationalNumber operator+(RationalNumber links, const RationalNumber& rechts) { return links += rechts; }
    friend RationalNumber operator-(RationalNumber links, const RationalNumber& rechts) { return links -= rechts; }
    friend RationalNumber operator*(RationalNumber links, const RationalNumber& rechts) { return links *= rechts; }
    friend RationalNumber operator/(RationalNumber links, const RationalNumber& rechts) { return links /= rechts; }
    RationalNumber operator-() const;

    RationalNumber abs() const;
    /// The reciprocal; invalid for zero.
    RationalNumber kehrwert() const;

    // All six are written out, none derived from another: each is false with an invalid operand.
    friend bool operator<(const RationalNumber& a, const RationalNumber& b);
    friend bool operator>(const RationalNumber& a, const RationalNumber& b);
    friend bool operator<=(const RationalNumber& a, const RationalNumber& b);
    friend bool operator>=(const RationalNumber& a, const RationalNumber& b);
    friend bool operator==(const RationalNumber& a, const RationalNumber& b);
    friend bool operator!=(const RationalNumber& a, const RationalNumber& b);

    /// The value rounded to `kommastellen` decimal places by the Rundungsart `art`; an invalid value stays
    /// as it is. Throws std::runtime_error for negative places.
    RationalNumber runde(std::int32_t kommastellen, std::int32_t art) const;

    /// Decimal text rounded like `runde`: "-" for a negative value, no thousands separators, "," and exactly
    /// `kommastellen` digits. "Ungueltiger Wert" for an invalid value. Throws std::runtime_error for
    /// negative places.
    std::string toString(std::int32_t kommastellen, std::int32_t art) const;

    /// "7" for 7/1, "-1/2" for -1/2; "Ungueltiger Wert" for an invalid value.
    std::string toBruchString() const;

    /// The integer part, truncated toward zero (-7/2 gives -3). Throws DivisionByZero for an invalid value.
    std::int64_t toLong() const;

    bool isInvalid() const noexcept { return wertUngueltig_; }
    bool anyInvalid(const RationalNumber& other) const noexcept { return wertUngueltig_ || other.wertUngueltig_; }
    void setUngueltig() noexcept { wertUngueltig_ = true; }

    /// Reduces to lowest terms, unless already done and `force` is false.
    void kuerzen(bool force);

    std::int64_t zaehler() const noexcept { return zaehler_; }
    std::int64_t nenner() const noexcept { return nenner_; }
    bool istGekuerzt() const noexcept { return gekuerzt_; }

private:
    // A numerator or denominator of 128 or of 256 bits, defined beside the arithmetic.
    struct Breit;
    struct Exakt;
    /// Takes zaehler/nenner in lowest terms with a positive denominator, or becomes invalid when that
    /// does not fit 64 bits or the denominator is zero.
    void uebernehme(const Breit& zaehler, const Breit& nenner);
    void uebernehme(const Exakt& zaehler, const Exakt& nenner);
    /// Takes a numerator and denominator in lowest terms, or becomes invalid when there are none.
    void setze(const std::optional<std::pair<std::int64_t, std::int64_t>>& gekuerzt);
    /// this + vorzeichen × rechts, for vorzeichen 1 or -1.
    RationalNumber& addiere(const RationalNumber& rechts, int vorzeichen);

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

inline RationalNumber abs(const RationalNumber& wert) {
    return wert.abs();
}
inline RationalNumber kehrwert(const RationalNumber& wert) {
    return wert.kehrwert();
}
inline RationalNumber runde(const RationalNumber& wert, std::int32_t kommastellen, std::int32_t art) {
    return wert.runde(kommastellen, art);
}

}  // namespace vindelrules_39_0
