#include "vindelrules/model/meta/MetaEntity.h"

#include <utility>

#include "vindelrules/core/Exceptions.h"

namespace vindelrules_39_0 {

namespace {

const boost::any& leererWert() {
    static const boost::any leer;
    return leer;
}

}  // namespace

MetaEntity::MetaEntity(SchluesselListe erlaubt) : erlaubt_(erlaubt.begin(), erlaubt.end()) {}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    pruefeSchluessel(key);
    const auto it = werte_.find(key);
    return it == werte_.end() ? leererWert() : it->second;
}

void MetaEntity::setWert(const std::string& key, boost::any wert) {
    pruefeSchluessel(key);
    werte_[key] = std::move(wert);
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
    if (!erlaubt_.contains(key)) throw SchluesselNichtDefiniertException(key, this);
}

}  // namespace vindelrules_39_0
