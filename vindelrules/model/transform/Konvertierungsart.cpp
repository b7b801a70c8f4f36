/*
 * Translates conversion kinds between their names and their numbers. Both directions use one table
 * in which the position of a name is its number. Reading a name ignores the case of ASCII letters
 * and writing returns it in capitals.
 */
#include "vindelrules/model/transform/Konvertierungsart.h"

#include <array>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The names by kind number.
constexpr std::array<const char*, 12> kNamen = {"RUNDEN",
                                                "AUFRUNDEN",
                                                "ABRUNDEN",
                                                "TRUNCATE",
                                                "VORZEICHEN_WECHSEL",
                                                "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                                "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                                "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                                "WERTE_ZUORDNUNG",
                                                "FOLGE_JAHR",
                                                "KONSTANTE_ZUORDNUNG",
                                                "NONE"};

// Equal but for the letter case of ASCII letters, whatever the locale.
bool gleichOhneGrossschreibung(const std::string& text, const char* name) {
    // Works on unsigned char, so bytes above 127 do not turn negative and pass through unchanged.
    const auto klein = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    std::size_t i = 0;
    for (; i < text.size() && name[i] != '\0'; ++i) {
        if (klein(static_cast<unsigned char>(text[i])) != klein(static_cast<unsigned char>(name[i]))) return false;
    }
    // Both texts must end together, so a mere prefix does not match. Against RUNDEN,
    // "runden_und_vorzeichen_wechsel" stops at i = 6 with text left over, and the search goes on
    // to kind 7.
    return i == text.size() && name[i] == '\0';
}

}  // namespace

std::int32_t parseKonvertierungsart(const std::string& text) {
    if (text.empty()) return Konvertierungsart::NONE;
    // The index is returned as the kind, so the order of kNamen must follow the constants of
    // Konvertierungsart: "folge_jahr" is found at index 9, which is FOLGE_JAHR.
    for (std::size_t art = 0; art < kNamen.size(); ++art) {
        if (gleichOhneGrossschreibung(text, kNamen[art])) return static_cast<std::int32_t>(art);
    }
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

std::string konvertierungsartText(std::int32_t art) {
    // Negative numbers are caught before the cast to std::size_t, which would turn them into huge
    // indices.
    if (art < 0 || art >= static_cast<std::int32_t>(kNamen.size())) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return kNamen[static_cast<std::size_t>(art)];
}

}  // namespace vindelrules_39_0
