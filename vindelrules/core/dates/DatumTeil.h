#pragma once

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

/// One part of a date, by its letter in a pattern, with the zeros that mark it as unknown in a text.
class DatumTeil {
public:
    static const DatumTeil JAHR;    ///< y, "0000"
    static const DatumTeil MONAT;   ///< M, "00"
    static const DatumTeil TAG;     ///< d, "00"
    static const DatumTeil STUNDE;  ///< H, "00"

    /// 'J' gives JAHR, 'M' MONAT, 'T' TAG; any other letter throws std::runtime_error "Unerlaubte Eingabe "
    /// followed by the letter.
    static const DatumTeil& fuerBuchstabe(char buchstabe);

    constexpr char buchstabe() const noexcept { return buchstabe_; }
    constexpr std::string_view platzhalter() const noexcept { return platzhalter_; }

    /// Whether the text (a pattern) holds the part's letter.
    bool enthaltenIn(std::string_view text) const { return text.find(buchstabe_) != std::string_view::npos; }

    friend constexpr bool operator==(const DatumTeil& a, const DatumTeil& b) noexcept {
        return a.buchstabe_ == b.buchstabe_;
    }

private:
    constexpr DatumTeil(char buchstabe, std::string_view platzhalter)
        : buchstabe_(buchstabe), platzhalter_(platzhalter) {}

    char buchstabe_;
    std::string_view platzhalter_;
};

inline constexpr DatumTeil DatumTeil::JAHR{'y', "0000"};
inline constexpr DatumTeil DatumTeil::MONAT{'M', "00"};
inline constexpr DatumTeil DatumTeil::TAG{'d', "00"};
inline constexpr DatumTeil DatumTeil::STUNDE{'H', "00"};

}  // namespace vindelrules_39_0
