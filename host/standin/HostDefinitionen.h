#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/IHostDefinitionen.h"
#include "host/standin/Laendertabelle.h"

namespace tavo::standin {

/// The host's reference data, taken from the states' table and nothing else:
/// - an office is valid when its first two digits (of four) are a Land of the table; there is no register
///   of offices, and an office's address is only its name, "Finanzamt" and its number;
/// - the text of a Land is its abbreviation;
/// - no Land has excluded tax-number patterns;
/// - the known abbreviations are those of the states.
class HostDefinitionen : public plugin2::iface::IHostDefinitionen {
public:
    /// `tabelle` must outlive the object.
    explicit HostDefinitionen(const Laendertabelle& tabelle = Laendertabelle::standard()) : tabelle_(tabelle) {}

    /// Answers 0 for a valid office, given as its four digits, and 1 otherwise.
    std::int32_t getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                     std::string& strasse, std::string& plz, std::string& ort,
                                     std::int32_t option) const override;
    bool isFinanzamtGueltig(std::int32_t finanzamt) const override;
    std::string getLandText(std::int32_t land) const override;
    std::unique_ptr<plugin2::iface::IFormatierung> getFormatierung(std::int32_t land) const override;
    /// The Land's method, whatever the office and district.
    std::unique_ptr<plugin2::iface::IPruefziffernverfahren> getPruefziffernverfahren(
        std::int32_t land, std::int32_t finanzamt, std::int32_t bezirk) const override;
    std::vector<plugin2::iface::Ausschlussmuster> getAusschlussmuster(std::int32_t land) const override;
    bool pruefeLaenderkuerzel(const std::string& kuerzel) const override;
    /// Answers 1 for a text that is not thirteen digits with a "0" after the office, or whose Land is unknown.
    std::int32_t konvertiereSteuernummer(const std::string& steuernummer, std::string& landesformat) const override;

private:
    const Land& land(std::int32_t nummer) const;

    const Laendertabelle& tabelle_;
};

}  // namespace tavo::standin
