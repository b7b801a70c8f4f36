#include <charconv>
#include <stdexcept>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/values/RationalNumber.h"
#include "vindelrules/core/values/RationalNumberBreit.h"

namespace vindelrules_39_0 {

using int128::Int128;
using int128::Int256;

namespace {

/// Up to this many places a rounding is computed: 10^38 still fits 128 bits, and the scaled magnitude 256.
constexpr std::int32_t kGerechneteStellen = 38;

/// Whether a denominator in lowest terms divides 10^kommastellen: the value has at most that many places.
bool endetNach(std::int64_t nenner, std::int32_t kommastellen) {
    std::int32_t zweien = 0;
    std::int32_t fuenfen = 0;
    for (; nenner % 2 == 0; nenner /= 2) ++zweien;
    for (; nenner % 5 == 0; nenner /= 5) ++fuenfen;
    return nenner == 1 && zweien <= kommastellen && fuenfen <= kommastellen;
}

std::string dezimal(std::uint64_t wert) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    return std::string(puffer, ende);
}

std::string dezimal(std::int64_t wert) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    return std::string(puffer, ende);
}

}  // namespace

RationalNumber RationalNumber::runde(std::int32_t kommastellen, std::int32_t art) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert fuer "
            "'kommastellen' aufgerufen werden.");
    }
    RationalNumber ergebnis(*this);
    if (isInvalid()) return ergebnis;
    if (kommastellen > kGerechneteStellen) {
        // A zero of so many places has a denominator too wide to keep.
        if (zaehler_ == 0) return RationalNumber();
        // Two fractions whose denominators fit 64 bits differ by more than 10^-38, so a value rounded to more
        // places fits only when the rounding leaves it as it is.
        if (!endetNach(nenner_, kommastellen)) ergebnis.setUngueltig();
        return ergebnis;
    }
    Int256 potenz = 1;
    for (std::int32_t i = 0; i < kommastellen; ++i) potenz *= 10;

    const bool negativ = zaehler_ < 0;
    const Int256 betrag = negativ ? Int256(-Int256(zaehler_)) : Int256(zaehler_);
    const Int256 skaliert = betrag * potenz;
    Int256 quotient = skaliert / nenner_;
    const Int256 rest = skaliert % nenner_;
    if (rest != 0) {
        if (art == Rundungsart::kAufrunden) {
            if (!negativ) ++quotient;
        } else if (art == Rundungsart::kAbrunden) {
            if (negativ) ++quotient;
        } else if (2 * rest >= nenner_) {
            // The discarded part rest / (nenner * potenz) is at least half a unit of the last kept place.
            ++quotient;
        }
    }
    ergebnis.uebernehme(Exakt{negativ ? Int256(-quotient) : quotient}, Exakt{potenz});
    return ergebnis;
}

std::string RationalNumber::toString(std::int32_t kommastellen, std::int32_t art) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert fuer "
            "'kommastellen' aufgerufen werden.");
    }
    if (isInvalid()) return "Ungueltiger Wert";
    const RationalNumber gerundet = runde(kommastellen, art);
    if (gerundet.isInvalid()) return "Ungueltiger Wert";

    const Int128 betrag = gerundet.zaehler_ < 0 ? Int128(-Int128(gerundet.zaehler_)) : Int128(gerundet.zaehler_);
    std::string text = gerundet.zaehler_ < 0 ? "-" : "";
    text += dezimal(static_cast<std::uint64_t>(betrag / gerundet.nenner_));
    if (kommastellen > 0) {
        text += ',';
        Int128 rest = betrag % gerundet.nenner_;
        for (std::int32_t i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / gerundet.nenner_));
            rest %= gerundet.nenner_;
        }
    }
    return text;
}

std::string RationalNumber::toBruchString() const {
    if (isInvalid()) return "Ungueltiger Wert";
    if (nenner_ == 1) return dezimal(zaehler_);
    return dezimal(zaehler_) + "/" + dezimal(nenner_);
}

std::int64_t RationalNumber::toLong() const {
    if (isInvalid()) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + dezimal(zaehler_) + ", Nenner=" + dezimal(nenner_) +
                             ", Gekuerzt=" + (gekuerzt_ ? "1" : "0") +
                             ", WertUngueltig=" + (wertUngueltig_ ? "1" : "0") + "]");
    }
    return zaehler_ / nenner_;
}

}  // namespace vindelrules_39_0
