#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavo::plugin2::iface {

/// The host's display format of one federal state's tax numbers: four numbers and four texts, whose meaning
/// is the host's.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual std::int32_t getLaengeTeil1() const = 0;
    virtual std::int32_t getLaengeFinanzamt() const = 0;
    virtual std::int32_t getLaengeReserviert() const = 0;
    virtual std::int32_t getLaengeTeil2() const = 0;

    virtual const std::string& getTextVorFinanzamt() const = 0;
    virtual const std::string& getTextNachFinanzamt() const = 0;
    virtual const std::string& getTextNachTeil1() const = 0;
    virtual const std::string& getTextNachTeil2() const = 0;
};

/// A check-digit method of tax numbers, as the host defines it.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    virtual const std::string& getName() const = 0;
    /// The weights, as a copy the caller may keep.
    virtual std::vector<std::int32_t> getFaktoren() const = 0;
    /// The addends, as a copy the caller may keep.
    virtual std::vector<std::int32_t> getSummanden() const = 0;
};

/// An excluded tax-number pattern of a federal state: a regular expression and a second text.
using Ausschlussmuster = std::pair<std::string, std::string>;

/// The host's reference data about tax numbers, tax offices and country codes, handed to the process and
/// print operations of the data-processing service and valid during that call.
/// Federal states ("Land") are numbered by the two leading digits of their tax-office numbers.
class IHostDefinitionen {
public:
    virtual ~IHostDefinitionen() = default;

    /// The address of the tax office with the given number (its decimal text). Fills five texts, the first
    /// two being the name lines; `option` is 0. Answers 0 on success; the texts are unspecified otherwise.
    virtual std::int32_t getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                             std::string& strasse, std::string& plz, std::string& ort,
                                             std::int32_t option) const = 0;

    /// Whether the four-digit number (state and office) names an existing tax office.
    virtual bool isFinanzamtGueltig(std::int32_t finanzamt) const = 0;

    /// The text of a federal state; empty when the host knows none.
    virtual std::string getLandText(std::int32_t land) const = 0;

    /// The display format of a state's tax numbers; a new object that the caller owns.
    /// Throws std::runtime_error for a state the host does not know.
    virtual std::unique_ptr<IFormatierung> getFormatierung(std::int32_t land) const = 0;

    /// The check-digit method for a state, a tax office and a district number; a new object that the caller
    /// owns. Throws std::runtime_error for a state the host does not know.
    virtual std::unique_ptr<IPruefziffernverfahren> getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                             std::int32_t bezirk) const = 0;

    /// The excluded tax-number patterns of a state; empty when it has none.
    virtual std::vector<Ausschlussmuster> getAusschlussmuster(std::int32_t land) const = 0;

    /// Whether a country or federal-state abbreviation is known.
    virtual bool pruefeLaenderkuerzel(const std::string& kuerzel) const = 0;

    /// Converts a tax number of the internal 13-digit form into the display format of its state.
    /// Answers 0 on success and fills `landesformat`; any other value leaves it unspecified.
    virtual std::int32_t konvertiereSteuernummer(const std::string& steuernummer, std::string& landesformat) const = 0;
};

}  // namespace tavo::plugin2::iface
