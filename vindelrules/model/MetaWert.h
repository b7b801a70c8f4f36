#pragma once

#include <boost/any.hpp>
#include <optional>
#include <string>
#include <vector>

#include "vindelrules/model/IMetaContainer.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"
#include "vindelrules/model/IMetaEntity.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/IMetaRegel.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

// Typed reads of the meta model. Every cast of a keyed value goes through here, so that the type stored
// under a key (MetaKeys.h) is asked in one form only.

/// The value under `key` as a T. Throws boost::bad_any_cast when the value is empty or of another type,
/// and what `getWert` throws for a key that the object does not accept.
template <class T>
const T& wertAls(const IMetaEntity& entity, const std::string& key) {
    const boost::any& wert = entity.getWert(key);
    const T* typed = boost::any_cast<T>(&wert);
    if (typed == nullptr) throw boost::bad_any_cast();
    return *typed;
}

/// The value under `key` as a T, or nothing when the key holds no value. A value of another type throws
/// boost::bad_any_cast: a key of the wrong type is a fault of the model, not an absent value.
template <class T>
std::optional<T> wertAlsOptional(const IMetaEntity& entity, const std::string& key) {
    const boost::any& wert = entity.getWert(key);
    if (wert.empty()) return std::nullopt;
    const T* typed = boost::any_cast<T>(&wert);
    if (typed == nullptr) throw boost::bad_any_cast();
    return *typed;
}

namespace detail {

/// The meta object that `getWertParams` answers for one text; null when there is none. An empty answer
/// also counts as none, so that no caller has to tell the two apart.
template <class T>
const T* metaObjekt(const IMetaDatenartVZApp& meta, const char* key, const std::string& name) {
    // Built in place: a braced list would copy the name once more, and block checks ask this for every field.
    std::vector<boost::any> parameter;
    parameter.emplace_back(name);
    const boost::any antwort = meta.getWertParams(key, parameter);
    if (antwort.empty()) return nullptr;
    return boost::any_cast<const T*>(antwort);
}

}  // namespace detail

/// The field of a path (beginning with "/") or else of a unique name; null when there is none.
inline const IMetaFeld* metaFeld(const IMetaDatenartVZApp& meta, const std::string& pfadOderName) {
    return detail::metaObjekt<IMetaFeld>(meta, KEY_MetaFeld, pfadOderName);
}

/// The field of a unique name; null when there is none.
inline const IMetaFeld* metaFeldEindeutig(const IMetaDatenartVZApp& meta, const std::string& uniqueName) {
    return detail::metaObjekt<IMetaFeld>(meta, KEY_MetaFeldUnique, uniqueName);
}

/// The container of a path; null when there is none.
inline const IMetaContainer* metaContainer(const IMetaDatenartVZApp& meta, const std::string& pfad) {
    return detail::metaObjekt<IMetaContainer>(meta, KEY_MetaContainer, pfad);
}

/// The rule of a path, else of a name; null when there is none.
inline const IMetaRegel* metaRegel(const IMetaDatenartVZApp& meta, const std::string& pfadOderName) {
    return detail::metaObjekt<IMetaRegel>(meta, KEY_MetaRegel, pfadOderName);
}

}  // namespace vindelrules_39_0
