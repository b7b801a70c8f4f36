/*
 * Builds an assignment whose store lends out raw pointers to identifiers that the assignment
 * itself owns.
 */
#include "vindelrules/model/transfer/MetaZuordnung.h"

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

namespace vindelrules_39_0 {

namespace {

// The pointers stay valid only while the given list keeps its elements.
std::vector<const IIdentifier*> verliehen(const IdentifierListe& identifier) {
    std::vector<const IIdentifier*> zeiger;
    for (const auto& id : identifier) zeiger.push_back(id.get());
    return zeiger;
}

}  // namespace

MetaZuordnung::MetaZuordnung(IdentifierListe quellen, Ziele ziele, bool benutzerEntscheidet, std::int32_t gruppe)
    : quellen_(std::move(quellen)), ziele_(std::move(ziele)), gruppe_(gruppe), store_(kSchluesselZuordnung) {
    Zieleinheit zieleinheit;
    // Reads the member, since the parameter has already been moved from; the pointers lead to
    // objects that ziele_ owns.
    for (const auto& [felder, wert] : ziele_) zieleinheit.emplace_back(verliehen(felder), wert);
    store_.setWert(KEY_Quelleinheit, verliehen(quellen_));
    store_.setWert(KEY_Zieleinheit, std::move(zieleinheit));
    store_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    store_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppe_);
}

IdentifierListe kopiere(const IdentifierListe& identifier) {
    IdentifierListe kopien;
    // Cloning gives the new list its own objects, so either list can be destroyed first.
    for (const auto& id : identifier) kopien.push_back(id->clone());
    return kopien;
}

}  // namespace vindelrules_39_0
