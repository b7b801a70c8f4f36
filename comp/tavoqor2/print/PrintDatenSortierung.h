#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "comp/tavoqor2/data/QORDaten.h"
#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

namespace tavo::qor2 {

/// How the instances of one repeated group are ordered for the print: by the value of the group's first
/// index field, each value having its rank.
struct SortierInfo {
    std::string indexPfad;                       ///< the path of the index field
    std::int32_t teileIndexPfad = 0;             ///< the "/" characters of the index field's path
    std::int32_t teileContainerPfad = 0;         ///< the "/" characters of the group's path
    std::map<std::string, std::int32_t> raenge;  ///< index value -> rank, from 1
};

/// For each re-indexed value (path and indices) the index-field value of its group instance, by which the
/// meta model tells its Sachbereich and Kennzahl.
using Schluesselwerte = std::map<std::pair<std::string, vindelrules_39_0::Indices>, std::string>;

/// Re-indexes the block for the print: every instance of a group whose first index field has enumeration
/// values moves to the index that the rank of its index value gives (the position in the enumeration, or
/// for another field type the position among the block's values of that field), and the values of an
/// enumeration index field become their display texts. Blocks of a data type without such groups stay as
/// they are. When two instances would come to the same index (equal index values, or a missing one beside
/// a ranked one) no value moves, so that nothing is lost; display texts and key values are still given.
/// Lets the errors of the meta model and of reading a numeric index value pass (boost::bad_lexical_cast).
Schluesselwerte sortiereNachIndexfeldern(QORDaten& block, const vindelrules_39_0::IMetaDatenartVZApp& meta);

}  // namespace tavo::qor2
