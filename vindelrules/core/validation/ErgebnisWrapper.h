#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"

namespace vindelrules_39_0 {

/// A result sink that records every error and hint it forwards, for the test-case dump of a validator call.
/// The wrapped sink is borrowed and must outlive the wrapper.
class ErgebnisWrapper : public IErgebnis {
public:
    struct Eintrag {
        std::string regelName;
        std::string id;
        /// A copy of the reported field; empty name, no indices and NUMBER_NONE when none was given.
        RtExternalIdentifier feld;
        std::string text;
        std::int32_t art;
        /// True for an error, false for a hint.
        bool istFehler;
    };

    explicit ErgebnisWrapper(IErgebnis* ergebnis) : ergebnis_(ergebnis) {}

    /// Records the hint, then forwards it and returns what the wrapped sink returns.
    int hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
                std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
                const IdentifierSet& felder3) override;
    /// Records the error, then forwards it and returns what the wrapped sink returns.
    int fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
               std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
               const IdentifierSet& felder3) override;
    int anzahl(std::int32_t art) const override { return ergebnis_->anzahl(art); }

    /// The recorded results in the order of reporting.
    const std::vector<Eintrag>& getEintraege() const noexcept { return eintraege_; }

private:
    void merke(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
               std::int32_t art, bool istFehler);

    IErgebnis* ergebnis_;
    std::vector<Eintrag> eintraege_;
};

}  // namespace vindelrules_39_0
