/*
 * Takes over the raw data of a rule, checks it and parses its identifier texts once. The name
 * query then works on the parsed source parts alone. A failed check or parse throws out of the
 * constructor, so no half-read rule exists.
 */
#include "vindelrules/model/transfer/TransferRule.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

TransferRule::TransferRule(TransferRuleDaten daten) : daten_(std::move(daten)) {
    const std::size_t teile = daten_.quellTeile.size();
    if (daten_.wiederholungsarten.size() != teile || daten_.gruppenPositionen.size() != teile) {
        throw std::invalid_argument("Die Uebernahmeregel " + std::to_string(daten_.nummer) +
                                    " hat nicht fuer jeden Quellteil eine Wiederholungsart und Gruppenposition.");
    }
    if (daten_.quellDatenart == nullptr || daten_.zielDatenart == nullptr) {
        throw std::invalid_argument("Die Uebernahmeregel " + std::to_string(daten_.nummer) +
                                    " kennt ihre Datenarten nicht.");
    }
    for (const std::string& teil : daten_.quellTeile) {
        // Every text gets a list of its own, even one that yields no identifiers, so index i here
        // still fits wiederholungsarten[i] and gruppenPositionen[i].
        parseInternalIdentifierList(teil, quellTeile_.emplace_back());
    }
    parseIdentifierList(daten_.zielFelder1, zielFelder_);
    parseIdentifierList(daten_.zielFelder2, zielFelder_);
}

// Names must match exactly, so callers translate field paths to unique names first.
bool TransferRule::beziehtSichAuf(const std::set<std::string>& namen) const {
    return std::any_of(quellTeile_.begin(), quellTeile_.end(), [&namen](const auto& teil) {
        return std::any_of(teil.begin(), teil.end(),
                           [&namen](const RtInternalIdentifier& id) { return namen.count(id.getName()) != 0; });
    });
}

}  // namespace vindelrules_39_0
