#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

/// A result sink that keeps every report in memory, in the order of reporting. It serves the check of a
/// single value outside a validation run, whose caller reads the first entry afterwards.
class ErgebnisFacade : public IErgebnis {
public:
    static constexpr std::int32_t ART_FEHLER = 0;
    static constexpr std::int32_t ART_HINWEIS = 1;

    /// One report, with a copy of its field.
    struct Eintrag {
        std::string id;
        std::int32_t art;  ///< ART_FEHLER or ART_HINWEIS
        std::string regelName;
        std::string text;
        RtInternalIdentifier feld;
        std::int32_t klasse;  ///< the category the reporter passed
    };

    /// Both record the report; the three field sets are not kept. The result is 0.
    int hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
                std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
                const IdentifierSet& felder3) override;
    int fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld, const std::string& text,
               std::int32_t art, const IdentifierSet& felder1, const IdentifierSet& felder2,
               const IdentifierSet& felder3) override;

    /// The number of reports, errors and hints alike, of that category.
    int anzahl(std::int32_t klasse) const override { return anzahl("", klasse); }
    /// As `anzahl`(klasse); the id does not narrow the count.
    int anzahl(const std::string& id, std::int32_t klasse) const;

    std::vector<Eintrag> getEintraege() const { return eintraege_; }

private:
    void erfasse(std::int32_t art, const std::string& regelName, const std::string& id, const IIdentifier* feld,
                 const std::string& text, std::int32_t klasse);

    std::vector<Eintrag> eintraege_;
};

}  // namespace vindelrules_39_0
