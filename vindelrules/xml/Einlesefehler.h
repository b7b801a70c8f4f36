#pragma once

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

/// A reading error's code and text as constant data.
struct ErrorConstant {
    std::string_view code;
    std::string_view text;
};

/// A structural fault of a payload that does not stop the reading; the caller decides what it means.
struct Einlesefehler {
    std::string code;
    std::string text;

    friend bool operator==(const Einlesefehler&, const Einlesefehler&) = default;
};

inline constexpr ErrorConstant FEHLER_UNGUELTIGE_ATTRIBUTE{
    "ungueltigeAttributeVorhanden", "Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen."};
inline constexpr ErrorConstant FEHLER_VERSION_NICHT_GESETZT{
    "versionNichtGesetzt", "Es wurde keine Versioninformation für die Datenart gesetzt."};
inline constexpr ErrorConstant FEHLER_ANHAENGE_VERSION_NICHT_GESETZT{
    "anhaengeVersionNichtGesetzt", "Es wurde keine Version für den Vordruck Anhaenge gesetzt."};

}  // namespace vindelrules_39_0
