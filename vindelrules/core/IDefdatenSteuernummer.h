#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

/// The display layout of one federal state's tax numbers, as the host keeps it. Every text may be empty.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    /// Digits of the first block after the leading "0".
    virtual std::int32_t getLaengeTeil1() const = 0;
    /// Digits of the tax office shown in the display form.
    virtual std::int32_t getLaengeFinanzamt() const = 0;
    /// A further number of the host's layout that the runtime does not read.
    virtual std::int32_t getLaengeReserviert() const = 0;
    /// Digits of the second block before the check digit.
    virtual std::int32_t getLaengeTeil2() const = 0;

    virtual const std::string& getTextVorFinanzamt() const = 0;
    virtual const std::string& getTextNachFinanzamt() const = 0;
    virtual const std::string& getTextNachTeil1() const = 0;
    virtual const std::string& getTextNachTeil2() const = 0;
};

/// The address of a tax office: four texts in the host's order, whose meaning is the host's.
class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getText1() const = 0;
    virtual const std::string& getText2() const = 0;
    virtual const std::string& getText3() const = 0;
    virtual const std::string& getText4() const = 0;
};

/// A check-digit method of tax numbers.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    virtual const std::string& getName() const = 0;
    /// The weights; the tax-number check requires exactly twelve.
    virtual const std::vector<std::int32_t>& getFaktoren() const = 0;
    /// The addends, read by the "2er-Verfahren" only.
    virtual const std::vector<std::int32_t>& getSummanden() const = 0;
};

/// An excluded tax-number pattern: a regular expression and a second text that the runtime does not read.
using Ausschlussmuster = std::pair<std::string, std::string>;

/// The host's reference data about tax numbers, tax offices and country codes.
/// A run borrows it through its validation mode; it may be absent (null), and each user states what it does
/// then. Every answer by reference belongs to this object and stays valid only until the next call of the
/// same operation: read an answer completely before asking again.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    /// The display layout of the federal state `land`.
    virtual const IFormatierung& getFormatierung(std::int32_t land) const = 0;

    /// Whether the four-digit number (state and office) names an existing tax office.
    virtual bool isFinanzamtGueltig(std::int32_t finanzamt) const = 0;

    /// The check-digit method for a state, a tax office and a district number.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                             std::int32_t bezirk) const = 0;

    /// The address of a tax office.
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(std::int32_t finanzamt) const = 0;

    /// The name of a federal state.
    virtual std::string getLandText(std::int32_t land) const = 0;

    /// The excluded tax-number patterns of a state; empty when it has none.
    virtual const std::vector<Ausschlussmuster>& getAusschlussmuster(std::int32_t land) const = 0;

    /// Whether a country or federal-state abbreviation is known.
    virtual bool pruefeLaenderkuerzel(const std::string& kuerzel) const = 0;
};

}  // namespace vindelrules_39_0
