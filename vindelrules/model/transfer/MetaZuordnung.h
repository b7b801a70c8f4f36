#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/utility/IdentifierListen.h"
#include "vindelrules/model/meta/MetaEntity.h"
#include "vindelrules/model/transfer/IMetaZuordnung.h"

namespace vindelrules_39_0 {

/// The proposals of an assignment as it is built: target fields, owned, and the proposed value.
using Ziele = std::vector<std::pair<IdentifierListe, std::string>>;

/// An assignment of a value transfer that owns its identifiers and lends them under its keys.
/// Read only once built.
class MetaZuordnung : public IMetaZuordnung {
public:
    MetaZuordnung(IdentifierListe quellen, Ziele ziele, bool benutzerEntscheidet, std::int32_t gruppe);

    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    const std::set<std::string>& getSchluessel() const override { return store_.getSchluessel(); }
    const std::string& getName() const override { return store_.getName(); }
    const boost::any& getWert(const std::string& key) const override { return store_.getWert(key); }

    const IdentifierListe& getQuellen() const noexcept { return quellen_; }
    const Ziele& getZiele() const noexcept { return ziele_; }
    std::int32_t getGruppe() const noexcept { return gruppe_; }

private:
    IdentifierListe quellen_;
    Ziele ziele_;
    std::int32_t gruppe_;
    MetaEntity store_;
};

/// Copies of the identifiers, owned by the new list.
IdentifierListe kopiere(const IdentifierListe& identifier);

}  // namespace vindelrules_39_0
