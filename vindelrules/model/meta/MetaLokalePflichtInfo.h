#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

class IMetaDataValidierung;

/// One field entry of a local mandatory-field rule: a unique name, its indices (INDEX_CURRENT marks a
/// level that the rule iterates over) and a number (INDEX_CURRENT: the number of the request).
struct PflichtfeldSpec {
    std::string name;
    Indices indices;
    std::int32_t nummer = 1;

    bool operator==(const PflichtfeldSpec&) const = default;
};

/// Reads "Name[1,2]" (number 1) or "Name[-1][1,-1]" (number, then indices). Throws std::invalid_argument
/// for a text without a bracketed part, and boost::bad_lexical_cast for a part that is no decimal number.
PflichtfeldSpec parsePflichtfeldSpezifikation(const std::string& text);

/// The entries of a list separated by ";"; an empty text gives none.
std::vector<PflichtfeldSpec> parsePflichtfeldListe(const std::string& text);

/// A range "2-5" as (2, 5); the empty text gives (0, 0). Throws std::invalid_argument without "-" and
/// boost::bad_lexical_cast for a bound that is no decimal number.
std::pair<std::int32_t, std::int32_t> parseBereich(const std::string& text);

/// A local mandatory-field rule: at every group instance where all condition entries are present, the
/// mandatory entries are mandatory too. Copyable; it borrows the validation view of its data type.
class MetaLokalePflichtInfo {
public:
    MetaLokalePflichtInfo(const IMetaDataValidierung& sicht, std::vector<PflichtfeldSpec> bedingungen,
                          std::vector<PflichtfeldSpec> pflicht, std::pair<std::int32_t, std::int32_t> bereich1,
                          std::pair<std::int32_t, std::int32_t> bereich2);

    /// Adds to `ergebnis` the mandatory entries of every instance at which the present identifiers match
    /// all conditions. `vorhanden` are internal identifiers of unique names.
    void werteAus(const std::vector<RtInternalIdentifier>& vorhanden, std::int32_t nummer,
                  std::set<RtInternalIdentifier>& ergebnis) const;

    const std::vector<PflichtfeldSpec>& getBedingungen() const noexcept { return bedingungen_; }
    const std::vector<PflichtfeldSpec>& getPflicht() const noexcept { return pflicht_; }
    const std::pair<std::int32_t, std::int32_t>& getBereich1() const noexcept { return bereich1_; }
    const std::pair<std::int32_t, std::int32_t>& getBereich2() const noexcept { return bereich2_; }
    /// The index positions that hold INDEX_CURRENT in any entry.
    const std::set<std::size_t>& getPlatzhalter() const noexcept { return platzhalter_; }

private:
    using Grenzen = std::vector<std::pair<std::int32_t, std::int32_t>>;

    Grenzen bereichFuer(const std::vector<RtInternalIdentifier>& vorhanden) const;
    bool zaehltAuf(const RtInternalIdentifier& x, std::size_t ebene) const;
    RtInternalIdentifier instanz(const PflichtfeldSpec& eintrag, const Indices& zustand, std::int32_t nummer) const;
    bool passt(const RtInternalIdentifier& x, const RtInternalIdentifier& bedingung) const;

    std::vector<PflichtfeldSpec> bedingungen_;
    std::vector<PflichtfeldSpec> pflicht_;
    std::pair<std::int32_t, std::int32_t> bereich1_;
    std::pair<std::int32_t, std::int32_t> bereich2_;
    std::set<std::size_t> platzhalter_;
    const IMetaDataValidierung* sicht_;
};

/// Builds a rule from entry lists separated by ";" and two range texts.
MetaLokalePflichtInfo erzeugeMetaLokalePflichtInfo(const IMetaDataValidierung& sicht, const std::string& bedingungen,
                                                   const std::string& pflicht, const std::string& bereich1,
                                                   const std::string& bereich2);

}  // namespace vindelrules_39_0
