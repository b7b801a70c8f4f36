#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/core/IErgebnis.h"

namespace vindelrules_39_0 {

/// The sink of a check that the runtime model runs for a pre-filled return: it passes every result on except
/// those with the key "testIDNummer", which such a check does not report. The wrapped sink is borrowed.
class LompErgebnisImpl : public IErgebnis {
public:
    explicit LompErgebnisImpl(IErgebnis* ergebnis) : ergebnis_(ergebnis) {}

    /// Forwards unless `id` is "testIDNummer"; then drops the hint and answers 0.
    int hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
                std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
                const IdentifierSet& felder3) override;
    /// Forwards unless `id` is "testIDNummer"; then drops the error and answers 0.
    int fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
               std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
               const IdentifierSet& felder3) override;
    /// What the wrapped sink counts.
    int anzahl(std::int32_t art) const override { return ergebnis_->anzahl(art); }

private:
    IErgebnis* ergebnis_;
};

}  // namespace vindelrules_39_0
