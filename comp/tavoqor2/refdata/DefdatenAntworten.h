#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/IDefdatenSteuernummer.h"

namespace tavo::qor2 {

// Copies of the host's answers about tax numbers, held by DefdatenSteuernummerImpl and refilled on every
// question of their kind. All values start 0 or empty.

/// The display format of one state's tax numbers.
class FormatierungImpl : public vindelrules_39_0::IFormatierung {
public:
    std::int32_t getLaengeTeil1() const override { return laengeTeil1; }
    std::int32_t getLaengeFinanzamt() const override { return laengeFinanzamt; }
    std::int32_t getLaengeReserviert() const override { return laengeReserviert; }
    std::int32_t getLaengeTeil2() const override { return laengeTeil2; }
    const std::string& getTextVorFinanzamt() const override { return textVorFinanzamt; }
    const std::string& getTextNachFinanzamt() const override { return textNachFinanzamt; }
    const std::string& getTextNachTeil1() const override { return textNachTeil1; }
    const std::string& getTextNachTeil2() const override { return textNachTeil2; }

    std::int32_t laengeTeil1 = 0;
    std::int32_t laengeFinanzamt = 0;
    std::int32_t laengeReserviert = 0;
    std::int32_t laengeTeil2 = 0;
    std::string textVorFinanzamt;
    std::string textNachFinanzamt;
    std::string textNachTeil1;
    std::string textNachTeil2;
};

/// The address of a tax office: four texts in the host's order.
class FinanzamtAdresseImpl : public vindelrules_39_0::IFinanzamtAdresse {
public:
    const std::string& getText1() const override { return text1; }
    const std::string& getText2() const override { return text2; }
    const std::string& getText3() const override { return text3; }
    const std::string& getText4() const override { return text4; }

    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

/// A check-digit method: its name, weights and addends.
class PruefziffernverfahrenDefinitionImpl : public vindelrules_39_0::IPruefziffernverfahrenDefinition {
public:
    const std::string& getName() const override { return name; }
    const std::vector<std::int32_t>& getFaktoren() const override { return faktoren; }
    const std::vector<std::int32_t>& getSummanden() const override { return summanden; }

    std::string name;
    std::vector<std::int32_t> faktoren;
    std::vector<std::int32_t> summanden;
};

}  // namespace tavo::qor2
