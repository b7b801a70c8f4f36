#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <string_view>

#include "vindelrules/model/DarstellungsInformation.h"

namespace vindelrules_39_0 {

class IDefdatenSteuernummer;

/// The mode of one validation run: what is checked, which rules run, the moment that rules take as now,
/// the host's tax-number reference data and the caller's display notation.
/// A plain value; copying copies every field. The reference data are borrowed and must outlive every run
/// that uses the mode.
class ValidierungsModus {
public:
    /// Check kinds.
    static constexpr std::int32_t nurFormalOhnePflichtFeldPruefung = 0;
    static constexpr std::int32_t gesamtPruefungMitAbbruchBeiFormalenFehlern = 1;
    static constexpr std::int32_t gesamtPruefung = 2;

    /// Rule kinds.
    static constexpr std::int32_t FEHLER = 0;
    static constexpr std::int32_t HINWEIS = 1;
    static constexpr std::int32_t ALLE = 2;

    /// Full check of all rules, no reference data, no display notation, now as the local date and time
    /// of this moment, to the second.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    /// The name of a check kind or rule kind, as the test-case dump writes it; empty for any other value.
    static std::string_view pruefungsartName(std::int32_t pruefungsart);
    static std::string_view regelartName(std::int32_t regelart);

    const IDefdatenSteuernummer* getDefdatenSteuernummer() const noexcept { return defdatenSteuernummer_; }
    void setDefdatenSteuernummer(const IDefdatenSteuernummer* defdaten) noexcept { defdatenSteuernummer_ = defdaten; }

    const DarstellungsInformation& getDarstellungsInformation() const noexcept { return darstellungsInformation_; }
    void setDarstellungsInformation(const DarstellungsInformation& info) { darstellungsInformation_ = info; }

    /// Any value is kept; past the formal check, one without a name lets the rules run as a full check does.
    std::int32_t getPruefungsart() const noexcept { return pruefungsart_; }
    void setPruefungsart(std::int32_t pruefungsart) noexcept { pruefungsart_ = pruefungsart; }

    /// Any value is kept; a rule set refuses one without a name when it is asked to run its rules.
    std::int32_t getRegelart() const noexcept { return regelart_; }
    void setRegelart(std::int32_t regelart) noexcept { regelart_ = regelart; }

    /// The moment that rules take as now; its date is today's date for the rules.
    const boost::posix_time::ptime& getAktuellesDatumFuerTest() const noexcept { return aktuellesDatumFuerTest_; }
    /// Takes the moment truncated to whole seconds; not-a-date-time is refused with std::invalid_argument.
    void setAktuellesDatumFuerTest(const boost::posix_time::ptime& jetzt);

private:
    const IDefdatenSteuernummer* defdatenSteuernummer_ = nullptr;
    DarstellungsInformation darstellungsInformation_;
    std::int32_t pruefungsart_ = gesamtPruefung;
    std::int32_t regelart_ = ALLE;
    boost::posix_time::ptime aktuellesDatumFuerTest_;
};

}  // namespace vindelrules_39_0
