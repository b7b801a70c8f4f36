#include "vindelrules/core/values/RationalNumber.h"

#include "vindelrules/core/values/RationalNumberBreit.h"

namespace vindelrules_39_0 {

using int128::Int128;

void RationalNumber::uebernehme(const Breit& zaehler, const Breit& nenner) {
    if (nenner.wert == 0) {
        wertUngueltig_ = true;
        return;
    }
    Int128 z = nenner.wert < 0 ? Int128(-zaehler.wert) : zaehler.wert;
    Int128 n = nenner.wert < 0 ? Int128(-nenner.wert) : nenner.wert;
    if (n != 1) {
        const Int128 teiler = int128::ggt(z, n);
        if (teiler > 1) {
            z /= teiler;
            n /= teiler;
        }
    }
    if (!int128::passtIn64Bit(z) || !int128::passtIn64Bit(n)) {
        wertUngueltig_ = true;
        return;
    }
    zaehler_ = static_cast<std::int64_t>(z);
    nenner_ = static_cast<std::int64_t>(n);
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
    // Digits beyond what 128 bits can take leave the value invalid rather than wrapped.
    const Int128 grenze = Int128(1) << 120;
    Int128 zaehler = 0;
    Int128 nenner = 1;
    bool nachkomma = false;
    bool negativ = false;
    bool zuGross = false;
    for (const char zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9') {
            zuGross = zuGross || zaehler > grenze || nenner > grenze;
            if (zuGross) continue;
            zaehler = zaehler * 10 + (zeichen - '0');
            if (nachkomma) nenner *= 10;
        } else if (zeichen == '.' || zeichen == ',') {
            nachkomma = true;
        } else if (zeichen == '-') {
            negativ = true;
        }
    }
    if (zuGross) {
        wertUngueltig_ = true;
        return;
    }
    uebernehme(Breit{negativ ? Int128(-zaehler) : zaehler}, Breit{nenner});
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
