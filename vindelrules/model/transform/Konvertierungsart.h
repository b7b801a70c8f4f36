#pragma once

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

/// How a value is carried from a field of one data type into a field of another.
struct Konvertierungsart {
    static constexpr std::int32_t RUNDEN = 0;
    static constexpr std::int32_t AUFRUNDEN = 1;
    static constexpr std::int32_t ABRUNDEN = 2;
    static constexpr std::int32_t TRUNCATE = 3;
    static constexpr std::int32_t VORZEICHEN_WECHSEL = 4;
    static constexpr std::int32_t AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5;
    static constexpr std::int32_t ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6;
    static constexpr std::int32_t RUNDEN_UND_VORZEICHEN_WECHSEL = 7;
    static constexpr std::int32_t WERTE_ZUORDNUNG = 8;
    static constexpr std::int32_t FOLGE_JAHR = 9;
    static constexpr std::int32_t KONSTANTE_ZUORDNUNG = 10;
    static constexpr std::int32_t NONE = 11;
};

/// One conversion: its kind, the constant of KONSTANTE_ZUORDNUNG, and whether a negative result becomes 0.
struct KonvertierungsInformation {
    std::int32_t art = Konvertierungsart::NONE;
    std::string konstante{};
    bool keinNegativesErgebnis = false;
};

/// The kind of a name, compared without regard to letter case; the empty text is NONE.
/// Throws std::runtime_error "Die Konvertierungsart '<text>' wird nicht unterstuetzt." for any other text.
std::int32_t parseKonvertierungsart(const std::string& text);

/// The name of a kind. Throws std::runtime_error "Unbekannte KovnertierungsArt." outside 0 to 11.
std::string konvertierungsartText(std::int32_t art);

}  // namespace vindelrules_39_0
