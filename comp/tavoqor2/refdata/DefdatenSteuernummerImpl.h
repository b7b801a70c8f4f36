#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "comp/tavoqor2/refdata/DefdatenAntworten.h"
#include "host/api/IHostDefinitionen.h"
#include "vindelrules/core/IDefdatenSteuernummer.h"

namespace tavo::qor2 {

/// The rule runtime's tax-number reference data, answered from the host's reference data of one request.
/// Every answer is a copy held by the adapter: an answer returned by reference stays valid until the next
/// question of its kind or the end of the adapter. The host object is borrowed and must outlive it.
class DefdatenSteuernummerImpl : public vindelrules_39_0::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const plugin2::iface::IHostDefinitionen& host) : host_(host) {}

    /// Throws what the host throws for a state it does not know.
    const vindelrules_39_0::IFormatierung& getFormatierung(std::int32_t land) const override;
    bool isFinanzamtGueltig(std::int32_t finanzamt) const override { return host_.isFinanzamtGueltig(finanzamt); }
    /// Throws what the host throws for a state it does not know.
    const vindelrules_39_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        std::int32_t land, std::int32_t finanzamt, std::int32_t bezirk) const override;
    const vindelrules_39_0::IFinanzamtAdresse& getFinanzamtAdresse(std::int32_t finanzamt) const override;
    std::string getLandText(std::int32_t land) const override { return host_.getLandText(land); }
    const std::vector<vindelrules_39_0::Ausschlussmuster>& getAusschlussmuster(std::int32_t land) const override;
    bool pruefeLaenderkuerzel(const std::string& kuerzel) const override { return host_.pruefeLaenderkuerzel(kuerzel); }

private:
    const plugin2::iface::IHostDefinitionen& host_;
    mutable std::vector<vindelrules_39_0::Ausschlussmuster> ausschlussmuster_;
    mutable FormatierungImpl formatierung_;
    mutable FinanzamtAdresseImpl adresse_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace tavo::qor2
