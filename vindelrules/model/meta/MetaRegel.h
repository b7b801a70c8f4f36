#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/model/IMetaRegel.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaEntity.h"

namespace vindelrules_39_0 {

class MetaDatenartVZApp;

/// The meta object of one plausibility rule: its texts, the fields it refers to and its error field. Built
/// by the data type once all fields exist; then only read. It owns the identifiers of its referenced fields.
class MetaRegel : public IMetaRegel {
public:
    /// A referenced field whose number no field has is left out. Throws std::runtime_error when a nested
    /// reference names no field.
    MetaRegel(const MetaDatenartVZApp& datenart, const RegelDaten& daten);

    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const std::set<std::string>& getSchluessel() const override { return store_.getSchluessel(); }
    /// The rule's name, not its path.
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return store_.getWert(key); }
    boost::any getWertKopie(const std::string& key) const override { return getWert(key); }

    const std::set<const RtInternalIdentifier*>& getReferenzierteFelder() const noexcept { return referenzen_; }

private:
    MetaEntity store_;
    std::string name_;
    std::vector<std::unique_ptr<RtInternalIdentifier>> identifier_;
    std::set<const RtInternalIdentifier*> referenzen_;
};

}  // namespace vindelrules_39_0
