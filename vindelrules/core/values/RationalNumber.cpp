#include "vindelrules/core/values/RationalNumber.h"

#include <optional>
#include <utility>

#include "vindelrules/core/values/RationalNumberBreit.h"

namespace vindelrules_39_0 {

using int128::Int128;
using int128::Int256;

namespace {

/// zaehler/nenner, exact in the wide type, in lowest terms with a positive denominator; nothing for a zero
/// denominator or a reduced value that does not fit 64 bits. A zero keeps its denominator while that fits,
/// and is no less a zero for one too wide to keep.
template <class Wide>
std::optional<std::pair<std::int64_t, std::int64_t>> kuerze(Wide z, Wide n) {
    if (n == 0) return std::nullopt;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    if (z == 0) {
        if (!int128::passtIn64Bit(n)) n = 1;
    } else if (n != 1) {
        const Wide teiler = int128::ggt(z, n);
        if (teiler > 1) {
            z /= teiler;
            n /= teiler;
        }
    }
    if (!int128::passtIn64Bit(z) || !int128::passtIn64Bit(n)) return std::nullopt;
    return std::pair{static_cast<std::int64_t>(z), static_cast<std::int64_t>(n)};
}

}  // namespace

void RationalNumber::uebernehme(const Breit& zaehler, const Breit& nenner) {
    setze(kuerze(zaehler.wert, nenner.wert));
}

void RationalNumber::uebernehme(const Exakt& zaehler, const Exakt& nenner) {
    setze(kuerze(zaehler.wert, nenner.wert));
}

void RationalNumber::setze(const std::optional<std::pair<std::int64_t, std::int64_t>>& gekuerzt) {
    if (!gekuerzt) {
        wertUngueltig_ = true;
        return;
    }
    zaehler_ = gekuerzt->first;
    nenner_ = gekuerzt->second;
    gekuerzt_ = true;
}

RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner) : zaehler_(zaehler), nenner_(nenner) {
    if (nenner == 0) {
        wertUngueltig_ = true;
        return;
    }
    uebernehme(Breit{zaehler}, Breit{nenner});
}

RationalNumber::RationalNumber(const std::string& text) {
    // Zeros are held back until a further digit follows: those after the last significant digit cancel
    // against the decimal places they stand in, so that "0,000…" and "1.000…" read as the numbers they are,
    // however many zeros they carry. What is left is exact in 256 bits: more significant digits, or more
    // decimal places, can never reduce to 64 bits.
    const Int256 grenze = Int256(1) << 250;
    constexpr std::size_t kMaxStellen = 63;
    Int256 zaehler = 0;
    std::size_t stellen = 0;
    std::size_t nullenVorTrenner = 0;
    std::size_t nullenNachTrenner = 0;
    bool nachkomma = false;
    bool negativ = false;
    bool zuGross = false;
    for (const char zeichen : text) {
        if (zeichen == '0') {
            ++(nachkomma ? nullenNachTrenner : nullenVorTrenner);
        } else if (zeichen >= '1' && zeichen <= '9') {
            // Below the bound before each step, the numerator cannot wrap the 256 bits.
            for (std::size_t i = 0; i < nullenVorTrenner + nullenNachTrenner && !zuGross; ++i) {
                zaehler *= 10;
                zuGross = zaehler > grenze;
            }
            if (zuGross) continue;
            zaehler = zaehler * 10 + (zeichen - '0');
            stellen += nullenNachTrenner + (nachkomma ? 1 : 0);
            nullenVorTrenner = nullenNachTrenner = 0;
            zuGross = zaehler > grenze || stellen > kMaxStellen;
        } else if (zeichen == '.' || zeichen == ',') {
            nachkomma = true;
        } else if (zeichen == '-') {
            negativ = true;
        }
    }
    if (zaehler == 0) {
        // A zero keeps its decimal places as its denominator while they fit.
        stellen = nullenNachTrenner;
        if (stellen > 18) stellen = 0;
    } else {
        for (std::size_t i = 0; i < nullenVorTrenner && zaehler <= grenze; ++i) zaehler *= 10;
        zuGross = zuGross || zaehler > grenze;
    }
    if (zuGross) {
        wertUngueltig_ = true;
        return;
    }
    Int256 nenner = 1;
    for (std::size_t i = 0; i < stellen; ++i) nenner *= 10;
    uebernehme(Exakt{negativ ? Int256(-zaehler) : zaehler}, Exakt{nenner});
}

RationalNumber& RationalNumber::addiere(const RationalNumber& rechts, int vorzeichen) {
    if (anyInvalid(rechts)) {
        wertUngueltig_ = true;
        return *this;
    }
    const Int128 rechterZaehler = Int128(rechts.zaehler_) * vorzeichen;
    if (nenner_ == rechts.nenner_) {
        uebernehme(Breit{zaehler_ + rechterZaehler}, Breit{nenner_});
        return *this;
    }
    // Over the least common multiple, so that a zero sum keeps that denominator.
    const std::int64_t teiler = static_cast<std::int64_t>(int128::ggt(nenner_, rechts.nenner_));
    const std::int64_t u = nenner_ / teiler;
    uebernehme(Breit{Int128(zaehler_) * (rechts.nenner_ / teiler) + rechterZaehler * u},
               Breit{Int128(rechts.nenner_) * u});
    return *this;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& rechts) {
    return addiere(rechts, 1);
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& rechts) {
    return addiere(rechts, -1);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& rechts) {
    if (anyInvalid(rechts)) {
        wertUngueltig_ = true;
        return *this;
    }
    uebernehme(Breit{Int128(zaehler_) * rechts.zaehler_}, Breit{Int128(nenner_) * rechts.nenner_});
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& rechts) {
    if (anyInvalid(rechts) || rechts.zaehler_ == 0) {
        wertUngueltig_ = true;
        return *this;
    }
    uebernehme(Breit{Int128(zaehler_) * rechts.nenner_}, Breit{Int128(nenner_) * rechts.zaehler_});
    return *this;
}

RationalNumber RationalNumber::operator-() const {
    RationalNumber ergebnis(*this);
    if (!wertUngueltig_) ergebnis.uebernehme(Breit{-Int128(zaehler_)}, Breit{nenner_});
    return ergebnis;
}

RationalNumber RationalNumber::abs() const {
    return zaehler_ < 0 ? -*this : *this;
}

RationalNumber RationalNumber::kehrwert() const {
    RationalNumber ergebnis(*this);
    if (wertUngueltig_ || zaehler_ == 0) {
        ergebnis.wertUngueltig_ = true;
    } else {
        ergebnis.uebernehme(Breit{nenner_}, Breit{zaehler_});
        ergebnis.gekuerzt_ = gekuerzt_;
    }
    return ergebnis;
}

void RationalNumber::kuerzen(bool force) {
    if (gekuerzt_ && !force) return;
    if (!wertUngueltig_ && nenner_ != 0) uebernehme(Breit{zaehler_}, Breit{nenner_});
    gekuerzt_ = true;
}

namespace {

/// Sign of a - b for two valid values, exact in 128 bits.
int vergleiche(std::int64_t za, std::int64_t na, std::int64_t zb, std::int64_t nb) {
    const Int128 teiler = int128::ggt(na, nb);
    const Int128 links = Int128(za) * (nb / teiler);
    const Int128 rechts = Int128(zb) * (na / teiler);
    return links < rechts ? -1 : (rechts < links ? 1 : 0);
}

}  // namespace

bool operator<(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) < 0;
}

bool operator>(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) > 0;
}

bool operator<=(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) <= 0;
}

bool operator>=(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) >= 0;
}

bool operator==(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) == 0;
}

bool operator!=(const RationalNumber& a, const RationalNumber& b) {
    return !a.anyInvalid(b) && vergleiche(a.zaehler_, a.nenner_, b.zaehler_, b.nenner_) != 0;
}

}  // namespace vindelrules_39_0
