#pragma once

#include <boost/any.hpp>
#include <map>
#include <set>
#include <span>
#include <string>

#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

/// The keys that one kind of meta object accepts (MetaSchluesselListen.h).
using SchluesselListe = std::span<const char* const>;

/// The keyed store that every meta object embeds: a fixed set of allowed keys and the values stored under
/// them. A key outside the set is refused on reading and on writing with SchluesselNichtDefiniertException;
/// an allowed key that holds nothing reads as the empty value. The store owns its values; a value that is
/// a pointer does not own what it points to. Filled while its meta object is built, then only read.
class MetaEntity : public IMetaEntity {
public:
    explicit MetaEntity(SchluesselListe erlaubt);

    const std::set<std::string>& getSchluessel() const override { return erlaubt_; }

    /// Always "MetaEntity": the store has no name of its own; the meta objects answer theirs.
    const std::string& getName() const override;

    /// The stored value, or the empty value. The reference stays valid until the key is written again or
    /// the store is destroyed.
    const boost::any& getWert(const std::string& key) const override;

    /// Stores the value under an allowed key, replacing an earlier one.
    void setWert(const std::string& key, boost::any wert);

    /// Throws SchluesselNichtDefiniertException for a key outside the allowed set.
    void pruefeSchluessel(const std::string& key) const;

private:
    std::set<std::string> erlaubt_;
    std::map<std::string, boost::any> werte_;
};

}  // namespace vindelrules_39_0
