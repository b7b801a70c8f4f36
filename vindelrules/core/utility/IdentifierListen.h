#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

// Identifier lists as the value transfer and the keyed functions of the meta model exchange them.

/// Caller-supplied values by identifier; the identifiers are borrowed from the caller.
using IdentifierWerte = std::map<const IIdentifier*, std::string>;
/// Values by internal identifier, in the order of internal identifiers.
using InterneWerte = std::map<RtInternalIdentifier, std::string>;
/// Identifiers that the list owns.
using IdentifierListe = std::vector<std::unique_ptr<IIdentifier>>;

/// Reads one identifier written as its name, "[", its indices separated by "," and "]", such as A[1,2].
/// The identifier has the number NUMBER_NONE. Throws std::invalid_argument for a text without exactly one
/// "[" or without the closing "]", and boost::bad_lexical_cast for an index that is no decimal number.
std::unique_ptr<RtExternalIdentifier> parseIdentifier(const std::string& text);

/// Appends the identifiers of a list separated by ";", such as A[1,2];B[3], in order; the empty text is the
/// empty list. Throws what `parseIdentifier` throws, also for an empty element (a list ending with ";").
void parseIdentifierList(const std::string& text, IdentifierListe& liste);
/// As `parseIdentifierList`, appending internal identifiers (number NUMBER_NONE, no semantic index, no text).
void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& liste);

/// Appends, per identifier, an external copy with the index at `ebene` replaced by `wert`.
/// Throws std::out_of_range when an identifier has no such level; the list is then unchanged.
void kopiereMitIndex(const std::vector<RtInternalIdentifier>& identifier, std::int32_t wert, std::size_t ebene,
                     IdentifierListe& liste);

/// Inserts one entry per given entry: the internal identifier of equal name, indices and number, and the
/// value. A key that is already there keeps its value.
void collectSetFieldValues(const IdentifierWerte& werte, InterneWerte& ausgabe);

/// Whether the set holds an identifier of equal name, number and indices.
bool containsEqualIdentifier(const IdentifierSet& menge, const IIdentifier& identifier);

/// The largest index, at least 1.
std::int32_t maxIndexOf(const RtInternalIdentifier& identifier);
std::int32_t maxIndex(const IIdentifier& identifier);

/// Appends `wert` to the list under `schluessel`, entering an empty list first; the key -1 is ignored.
void appendToKeyedList(std::map<std::int32_t, std::vector<std::int32_t>>& listen, std::int32_t wert,
                       std::int32_t schluessel);

/// The index vectors of the entries whose value is neither empty nor "null".
void collectIndicesOfSetValues(const InterneWerte& werte, std::set<Indices>& ausgabe);
/// `maxIndexOf` of the identifier of every entry whose value is neither empty nor "null".
void collectMaxIndicesOfSetValues(const InterneWerte& werte, std::set<std::int32_t>& ausgabe);

}  // namespace vindelrules_39_0
