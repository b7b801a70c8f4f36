/*
 * Converts between the textual form of indexed identifiers and identifier objects, and gathers
 * values, index vectors and largest indices from collections of them. Both list parsers run
 * through jedesElement, which cuts the text at ";" and has zerlege split each element into name
 * and indices; parseIdentifier calls zerlege directly. The functions that append several
 * identifiers build them in a local list first, so a malformed element or a missing index level
 * leaves the caller's list as it was. No state is kept between calls.
 */
#include "vindelrules/core/utility/IdentifierListen.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace {

// One parsed element before it becomes an identifier; the parsers move both members out of it.
struct Teile {
    std::string name;
    Indices indices;
};

Teile zerlege(const std::string& text) {
    const std::size_t klammer = text.find('[');
    // The single "[" and the final "]" guarantee at least two characters from klammer on, so the
    // length text.size() - klammer - 2 below cannot wrap around. For A[1,2], klammer is 1 and the
    // size 6, which leaves the three characters "1,2".
    if (klammer == std::string::npos || text.find('[', klammer + 1) != std::string::npos || !endsWith(text, "]")) {
        throw std::invalid_argument("Der Identifier '" + text + "' ist nicht von der Form Name[Index,...].");
    }
    Teile teile{text.substr(0, klammer), {}};
    std::vector<std::string> stuecke;
    splitString(std::string_view(text).substr(klammer + 1, text.size() - klammer - 2), ',', stuecke);
    for (const std::string& stueck : stuecke) teile.indices.push_back(boost::lexical_cast<std::int32_t>(stueck));
    return teile;
}

// Calls anhaengen once per element, in text order, right after that element is parsed; a malformed
// later element therefore throws when earlier ones have already been handed over.
template <class Anhaengen>
void jedesElement(const std::string& text, Anhaengen anhaengen) {
    // zerlege rejects an empty string, so the empty list has to be answered before anything is
    // split.
    if (text.empty()) return;
    std::vector<std::string> elemente;
    splitString(text, ';', elemente);
    for (const std::string& element : elemente) anhaengen(zerlege(element));
}

// Starting at 1 gives the lower bound: no indices or only 0 yield 1, while {0,3,2} yields 3.
std::int32_t groesster(const Indices& indices) {
    std::int32_t groesster = 1;
    for (const std::int32_t index : indices) groesster = std::max(groesster, index);
    return groesster;
}

}  // namespace

std::unique_ptr<RtExternalIdentifier> parseIdentifier(const std::string& text) {
    Teile teile = zerlege(text);
    return std::make_unique<RtExternalIdentifier>(std::move(teile.name), std::move(teile.indices), NUMBER_NONE);
}

void parseIdentifierList(const std::string& text, IdentifierListe& liste) {
    // For A[1];B the first element is parsed before the second throws; collecting in neu keeps
    // that half result away from liste.
    IdentifierListe neu;
    jedesElement(text, [&neu](Teile teile) {
        neu.push_back(
            std::make_unique<RtExternalIdentifier>(std::move(teile.name), std::move(teile.indices), NUMBER_NONE));
    });
    for (auto& identifier : neu) liste.push_back(std::move(identifier));
}

void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& liste) {
    std::vector<RtInternalIdentifier> neu;
    jedesElement(
        text, [&neu](Teile teile) { neu.emplace_back(std::move(teile.name), std::move(teile.indices), NUMBER_NONE); });
    liste.insert(liste.end(), neu.begin(), neu.end());
}

// Here ebene counts from 0: indices {1,2} with wert 5 and ebene 1 become {1,5}. Name and number
// are taken over unchanged.
void kopiereMitIndex(const std::vector<RtInternalIdentifier>& identifier, std::int32_t wert, std::size_t ebene,
                     IdentifierListe& liste) {
    IdentifierListe neu;
    for (const RtInternalIdentifier& id : identifier) {
        Indices indices = id.getIndices();
        indices.at(ebene) = wert;
        neu.push_back(std::make_unique<RtExternalIdentifier>(id.getName(), std::move(indices), id.getNumber()));
    }
    for (auto& kopie : neu) liste.push_back(std::move(kopie));
}

// Each key is dereferenced, so it must not be null. Values are not filtered here: an empty one is
// entered like the others, and the collectors further down skip it.
void collectSetFieldValues(const IdentifierWerte& werte, InterneWerte& ausgabe) {
    for (const auto& [identifier, wert] : werte) {
        ausgabe.emplace(RtInternalIdentifier(identifier->getName(), identifier->getIndices(), identifier->getNumber()),
                        wert);
    }
}

// The set holds pointers, so equality of content needs a scan that turns each element into an
// RtExternalIdentifier and compares it. The effort is linear, and no element may be null.
bool containsEqualIdentifier(const IdentifierSet& menge, const IIdentifier& identifier) {
    const RtExternalIdentifier gesucht(identifier);
    return std::any_of(menge.begin(), menge.end(),
                       [&gesucht](const IIdentifier* element) { return RtExternalIdentifier(*element) == gesucht; });
}

std::int32_t maxIndexOf(const RtInternalIdentifier& identifier) {
    return groesster(identifier.getIndices());
}

std::int32_t maxIndex(const IIdentifier& identifier) {
    return groesster(identifier.getIndices());
}

void appendToKeyedList(std::map<std::int32_t, std::vector<std::int32_t>>& listen, std::int32_t wert,
                       std::int32_t schluessel) {
    // This has to come before operator[], which would otherwise create an entry under -1.
    if (schluessel == -1) return;
    listen[schluessel].push_back(wert);
}

// The set drops repetitions: filled values at A[1,2] and B[1,2] give the single vector {1,2}.
void collectIndicesOfSetValues(const InterneWerte& werte, std::set<Indices>& ausgabe) {
    for (const auto& [identifier, wert] : werte) {
        if (!isNullOrEmpty(wert)) ausgabe.insert(identifier.getIndices());
    }
}

// A filled value whose identifier has no indices contributes 1, the lower bound of maxIndexOf.
void collectMaxIndicesOfSetValues(const InterneWerte& werte, std::set<std::int32_t>& ausgabe) {
    for (const auto& [identifier, wert] : werte) {
        if (!isNullOrEmpty(wert)) ausgabe.insert(maxIndexOf(identifier));
    }
}

}  // namespace vindelrules_39_0
