/*
 * Holds the one rule set of the process and decides in which order its rules run. The constructor
 * first lets each family append its rules, then resolves the names of the three run lists to
 * pointers into that list, checks that every rule has exactly one place, and finally indexes the
 * rules by the field they report on. The run order therefore comes from the name lists here and
 * not from the order of declaration. After construction the lookups only read.
 */
#include "generated/tavo_ustva_2021/rules/Regelwerk.h"

#include <set>
#include <stdexcept>
#include <string>

#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

namespace tavo_ustva_2021 {

namespace {

// The run lists, by rule name.
constexpr const char* kWurzelFolge[] = {
    "Erstellungsdatum_Pflichtfeld",
    "Name_Pflichtfeld",
    "Strasse_Pflichtfeld",
    "PLZ_Pflichtfeld",
    "Ort_Pflichtfeld",
    "UStVA_Df_oder_Svz",
};

// Position is run order, and rules that report on the same field keep this order in the index by
// field. Every entry must name a rule of kind Fehler, or construction throws.
constexpr const char* kFehlerFolge[] = {
    "UStVA_Laenge_Kz09",
    "Df_Kz09_Laenge",
    "Svz_Kz09_Laenge",
    "Berater_Name",
    "Berater_Adresse",
    "Berater_Anschrift",
    "Berater_Ort",
    "Berater_PostfachOrt",
    "Berater_PLZ",
    "Berater_Land",
    "Berater_Land_Ausland",
    "Berater_Postfachanschrift",
    "Berater_Hausnummerzusatz",
    "Unternehmer_Name",
    "Unternehmer_Adresse",
    "Unternehmer_Anschrift",
    "Unternehmer_Ort",
    "Unternehmer_PostfachOrt",
    "Unternehmer_PLZ",
    "Unternehmer_Land",
    "Unternehmer_Land_Ausland",
    "Unternehmer_Postfachanschrift",
    "Unternehmer_Hausnummerzusatz",
    "UStVA_Zeitraum_Pflichtfeld",
    "UStVA_Jahr_Pflichtfeld",
    "UStVA_Jahr_gleich_VZ",
    "UStVA_Steuernummer_Pflichtfeld",
    "UStVA_Kz09_Pflichtfeld",
    "UStVA_Kz23_Begr_Gemeinsam",
    "UStVA_Kz35_36_Gemeinsam",
    "UStVA_Kz46_47_Gemeinsam",
    "UStVA_Kz73_74_Gemeinsam",
    "UStVA_Kz76_80_Gemeinsam",
    "UStVA_Kz83_Gesamtsaldo_Pflichtfeld",
    "UStVA_Kz84_85_Gemeinsam",
    "UStVA_Kz95_98_Gemeinsam",
    "UStVA_Kz94_96_Gemeinsam",
    "Steuernummer_Pflichtfeld_0",
    "Df_Kz09_Pflichtfeld",
    "Df_Jahr_gleich_VZ",
    "Df_Jahr_Pflichtfeld",
    "Df_Kz23_Begr_Gemeinsam",
    "Steuernummer_Pflichtfeld_1",
    "Svz_Kz09_Pflichtfeld",
    "Svz_Kz38_Pflichtfeld",
    "Svz_Jahr_gleich_VZ",
    "Svz_Jahr_Pflichtfeld",
    "Svz_Kz23_Begr_Gemeinsam",
};

// The counterpart for rules of kind Hinweis. An error rule entered here is refused when the set is
// built.
constexpr const char* kHinweisFolge[] = {
    "Berater_Str_Hausnummer",
    "Unternehmer_Str_Hausnummer",
    "UStVA_Zeitraum_Zukunft",
    "UStVA_Zeitraum_nicht_beendet",
    "UStVA_Kz23_Hinweis",
    "UStVA_Kz41_Nullwertangabe_Hinweis",
    "UStVA_Kz44_Nullwertangabe_Hinweis",
    "UStVA_Kz49_Nullwertangabe_Hinweis",
    "UStVA_Kz43_Nullwertangabe_Hinweis",
    "UStVA_Kz48_Nullwertangabe_Hinweis",
    "UStVA_Kz86_Nullwertangabe_Hinweis",
    "UStVA_Kz35_Nullwertangabe_Hinweis",
    "UStVA_Kz77_Nullwertangabe_Hinweis",
    "UStVA_Kz76_Nullwertangabe_Hinweis",
    "UStVA_Kz91_Nullwertangabe_Hinweis",
    "UStVA_Kz89_Nullwertangabe_Hinweis",
    "UStVA_Kz93_Nullwertangabe_Hinweis",
    "UStVA_Kz95_Nullwertangabe_Hinweis",
    "UStVA_Kz94_Nullwertangabe_Hinweis",
    "UStVA_Kz42_Nullwertangabe_Hinweis",
    "UStVA_Kz60_Nullwertangabe_Hinweis",
    "UStVA_Kz21_Nullwertangabe_Hinweis",
    "UStVA_Kz45_Nullwertangabe_Hinweis",
    "UStVA_Kz46_Nullwertangabe_Hinweis",
    "UStVA_Kz73_Nullwertangabe_Hinweis",
    "UStVA_Kz84_Nullwertangabe_Hinweis",
    "UStVA_Kz61_Nullwertangabe_Hinweis",
    "UStVA_Kz62_Nullwertangabe_Hinweis",
    "UStVA_Kz67_Nullwertangabe_Hinweis",
    "UStVA_Kz63_Nullwertangabe_Hinweis",
    "UStVA_Kz64_Nullwertangabe_Hinweis",
    "UStVA_Kz59_Nullwertangabe_Hinweis",
    "UStVA_Kz65_Nullwertangabe_Hinweis",
    "UStVA_Kz69_Nullwertangabe_Hinweis",
    "UStVA_Kz39_Nullwertangabe_Hinweis",
    "UStVA_Kz50_Nullwertangabe_Hinweis",
    "UStVA_Kz37_Nullwertangabe_Hinweis",
    "Df_Kz23_Hinweis",
    "Svz_Kz23_Hinweis",
};

// Gives the lookups an empty list that outlives the call, so that they can return a reference even
// for a field without rules.
const Regelwerk::Folge& keineRegeln() {
    static const Regelwerk::Folge keine;
    return keine;
}

}  // namespace

// Built on the first call, which C++ makes safe when several threads arrive at once. If the
// constructor throws, the object does not count as built and the next call tries again.
const Regelwerk& Regelwerk::instanz() {
    static const Regelwerk regelwerk;
    return regelwerk;
}

Regelwerk::Regelwerk() {
    // All families must be called before the first pointer is taken below, since a growing vector
    // may move its rules and leave earlier pointers dangling.
    anschriftRegeln(regeln_);
    pflichtfeldRegeln(regeln_);
    jahrUndFallRegeln(regeln_);
    kz23Regeln(regeln_);
    zeitraumRegeln(regeln_);
    nullwertRegeln(regeln_);
    betragspaarRegeln(regeln_);

    // A rule that stands in no list, or in two, or in a list of the other kind would silently never run or
    // report under the wrong kind: refuse the rule set instead.
    std::set<const Regel*> eingeordnet;
    const auto folge = [&](const auto& namen, Regelart art, Folge& liste) {
        for (const char* name : namen) {
            const Regel& r = regel(name);
            // The insert fails when the rule is already in the set, so a name listed twice, in one
            // list or across two, ends here. A name without a rule has already thrown
            // std::out_of_range in regel().
            if (r.getArt() != art || !eingeordnet.insert(&r).second) {
                throw std::logic_error("Regel falsch eingeordnet: " + r.getName());
            }
            liste.push_back(&r);
        }
    };
    folge(kWurzelFolge, Regelart::Fehler, wurzel_);
    folge(kFehlerFolge, Regelart::Fehler, fehler_);
    folge(kHinweisFolge, Regelart::Hinweis, hinweise_);
    // The set holds distinct rules of regeln_, so equal sizes mean that none was left out. The
    // lists name 6 + 48 + 39 = 93 rules; a 94th declared without an entry would throw here. So
    // would a second rule under an existing name, because regel() finds only the first.
    if (eingeordnet.size() != regeln_.size()) throw std::logic_error("Regel ohne Platz in einer Laufliste");

    // Root rules are entered first and so precede the other error rules of the same field. The key
    // is the field reported on, not each field read: a rule that compares Kz35 with Kz36 and
    // reports on Kz35 is found under Kz35 alone.
    for (const Folge* liste : {&wurzel_, &fehler_}) {
        for (const Regel* r : *liste) fehlerNachFeld_[interneNummer(r->getFehlerFeld())].push_back(r);
    }
    for (const Regel* r : hinweise_) hinweiseNachFeld_[interneNummer(r->getFehlerFeld())].push_back(r);
}

const Regelwerk::Folge& Regelwerk::fehlerregelnFuer(std::int32_t feldNummer) const {
    // Uses find because operator[] would insert an empty row for an unknown field, which a const
    // method on a shared object must not do.
    const auto zeile = fehlerNachFeld_.find(feldNummer);
    return zeile == fehlerNachFeld_.end() ? keineRegeln() : zeile->second;
}

const Regelwerk::Folge& Regelwerk::hinweisregelnFuer(std::int32_t feldNummer) const {
    const auto zeile = hinweiseNachFeld_.find(feldNummer);
    return zeile == hinweiseNachFeld_.end() ? keineRegeln() : zeile->second;
}

// Searches linearly and compares the unique name, not the path. An unknown name throws, so the
// returned reference always denotes a rule of this set.
const Regel& Regelwerk::regel(std::string_view name) const {
    for (const Regel& r : regeln_) {
        if (r.getName() == name) return r;
    }
    throw std::out_of_range("Keine Regel " + std::string(name));
}

}  // namespace tavo_ustva_2021
