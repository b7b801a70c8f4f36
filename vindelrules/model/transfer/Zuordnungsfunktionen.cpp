/*
 * Implements the keyed functions that carry values between data types, with parameters arriving as
 * boost::any. Each function checks count, presence and type of its parameters in a fixed order, so
 * the first wrong one decides the error text. Two functions work with the rules of a definition:
 * one runs the matching rules, the other only gathers their target fields. Both translate field
 * paths to unique names before asking a rule whether it applies. The two takeover functions differ
 * in their parameter lists and share uebernimm, which turns every accepted entry into an
 * assignment and reports the others.
 */
#include "vindelrules/model/transfer/Zuordnungsfunktionen.h"

#include <stdexcept>

#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/lomp/LompErgebnisImpl.h"
#include "vindelrules/core/lomp/LompLoggerImpl.h"
#include "vindelrules/core/utility/IdentifierListen.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transfer/IZuordnungsDefinition.h"
#include "vindelrules/model/transfer/MetaZuordnung.h"
#include "vindelrules/model/transfer/TransferEngine.h"

namespace vindelrules_39_0 {

namespace {

constexpr char kNichtNull[] = "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";
constexpr char kErsterLeer[] =
    "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder enthalten und darf nicht "
    "empty sein.";

[[noreturn]] void fehler(const std::string& text) {
    throw std::runtime_error(text);
}

std::string typFehler(const char* position, const char* typ) {
    return std::string("Der ") + position + " zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ " + typ +
           " sein.";
}

/// The pointer held by a parameter, of type T* or const T*; null when it holds neither or a null pointer.
template <class T>
const T* zeiger(const boost::any& parameter) {
    // The pointer form of any_cast answers null on another type instead of throwing, and it
    // matches the exact type only. That is why T* and const T* are tried one after the other.
    if (const auto* p = boost::any_cast<T*>(&parameter)) return *p;
    if (const auto* p = boost::any_cast<const T*>(&parameter)) return *p;
    return nullptr;
}

/// A pointer that the function writes through: only T* is accepted.
template <class T>
T* veraenderlich(const boost::any& parameter) {
    // A const T* yields null here, so the caller reports it as a parameter of the wrong type.
    const auto* p = boost::any_cast<T*>(&parameter);
    return p != nullptr ? *p : nullptr;
}

/// The unique name of a field path; other names as they are.
std::string feldname(const std::string& name, const IMetaDatenartVZApp& meta) {
    // Only names with a leading slash are looked up as paths. An unknown path is returned
    // unchanged, so it simply matches no unique name later on.
    if (name.empty() || name.front() != '/') return name;
    const IMetaFeld* feld = metaFeld(meta, name);
    return feld != nullptr ? wertAls<std::string>(*feld, KEY_UniqueName) : name;
}

/// The values keyed by internal identifiers named by the fields' unique names.
InterneWerte inInternerForm(const IdentifierWerte& werte, const IMetaDatenartVZApp& meta) {
    InterneWerte intern;
    for (const auto& [identifier, wert] : werte) {
        // Indices and number are carried over unchanged, only the name is replaced.
        intern.emplace(RtInternalIdentifier(feldname(identifier->getName(), meta), identifier->getIndices(),
                                            identifier->getNumber()),
                       wert);
    }
    return intern;
}

// Indices count from 1 and need the same depth as the limits. With limits {3, 1}, {2, 1} passes,
// while {0, 1}, {4, 1} and {2} fail.
bool indicesPassen(const Indices& indices, const Indices& maxIndices) {
    if (indices.size() != maxIndices.size()) return false;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 1 || indices[i] > maxIndices[i]) return false;
    }
    return true;
}

// Runs the checks from the field lookup to the number and stops at the first failure. The later
// checks need the field, so an unknown name has to be refused first.
bool angenommen(const IIdentifier& identifier, const std::string& wert, const IMetaDatenartVZApp& meta,
                const IMetaDataValidierung& sicht, const IDefdatenSteuernummer* defdaten) {
    const IMetaFeld* feld = metaFeld(meta, identifier.getName());
    if (feld == nullptr) return false;
    try {
        // The check signals a bad value by throwing std::runtime_error, which counts as a refusal.
        // Exceptions of other types leave the takeover. A null defdaten is passed on as a null
        // pointer.
        feld->getWertParams(KEY_Validierung, {boost::any(wert), boost::any(defdaten)});
    } catch (const std::runtime_error&) {
        return false;
    }
    if (!indicesPassen(identifier.getIndices(), wertAls<Indices>(*feld, KEY_MaxIndices))) return false;
    const std::int32_t maxUSB = sicht.getMaxUSB(wertAls<std::string>(*feld, KEY_UniqueName));
    // Without a limit the identifier must not carry a number either. With a limit of 3 the numbers
    // 1, 2 and 3 are accepted.
    if (maxUSB == NUMBER_NONE) return identifier.getNumber() == NUMBER_NONE;
    return identifier.getNumber() >= 1 && identifier.getNumber() <= maxUSB;
}

ZuordnungsGruppen uebernimm(const IDaten& daten, IdentifierWerte& abgelehnt, const IDefdatenSteuernummer* defdaten,
                            const IMetaDatenartVZApp& meta, const IMetaDataValidierung& sicht) {
    ZuordnungsGruppen antwort;
    // Refused entries are gathered here first, so the caller's map stays untouched when an
    // exception ends the walk.
    IdentifierWerte neuAbgelehnt;
    // hasNext tells whether the iterator stands on an entry that can be read, so the body reads
    // first and next moves on afterwards.
    for (auto it = daten.iterator(); it->hasNext(); it->next()) {
        const IIdentifier& identifier = it->getIdentifier();
        std::string wert = it->getWert();
        if (!angenommen(identifier, wert, meta, sicht, defdaten)) {
            // The map stores the address of the identifier and no copy, unlike the accepted
            // entries below.
            neuAbgelehnt.emplace(&identifier, std::move(wert));
            continue;
        }
        // The iterator only lends its identifier; the assignment keeps copies of its own.
        IdentifierListe quelle;
        quelle.push_back(identifier.clone());
        Ziele ziele;
        // Source and target are separate clones of the same identifier, because the entry keeps
        // its field and the assignment owns both lists.
        ziele.emplace_back(IdentifierListe(), std::move(wert));
        ziele.front().first.push_back(identifier.clone());
        // Each accepted entry forms a group with a single assignment.
        antwort.push_back({std::make_shared<MetaZuordnung>(std::move(quelle), std::move(ziele), false, 1)});
    }
    // insert does not overwrite: an entry already in the caller's map under an equal key keeps its
    // value.
    abgelehnt.insert(neuAbgelehnt.begin(), neuAbgelehnt.end());
    return antwort;
}

}  // namespace

ZuordnungsGruppen zuordnungEinfuelldaten(const IMetaDatenartVZApp& quelle, const IZuordnungsDefinition& definition,
                                         const std::vector<boost::any>& parameter) {
    // The count is checked before anything else, since the lines below index the parameters
    // directly.
    if (parameter.size() != 2) fehler("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    if (parameter[0].empty()) fehler(kErsterLeer);
    if (parameter[1].empty()) {
        fehler(
            "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder enthalten und darf "
            "nicht empty sein.");
    }
    // Both maps must be held by value; a pointer to a map fails this cast.
    const auto* quellWerte = boost::any_cast<IdentifierWerte>(&parameter[0]);
    const auto* zielWerte = boost::any_cast<IdentifierWerte>(&parameter[1]);
    if (quellWerte == nullptr || zielWerte == nullptr) {
        fehler(
            "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, "
            "std::string> sein.");
    }
    // Source names are resolved against the source data type and target names against the
    // definition's target data type.
    const InterneWerte q = inInternerForm(*quellWerte, quelle);
    const InterneWerte z = inInternerForm(*zielWerte, definition.getZielDatenart());
    std::set<std::string> namen;
    for (const auto& [identifier, wert] : q) namen.insert(identifier.getName());

    ZuordnungsGruppen antwort;
    for (const TransferRule& regel : definition.getRegeln()) {
        if (!regel.beziehtSichAuf(namen)) continue;
        // The rule receives all values, not just those of the fields that made it match. Rules
        // that propose nothing leave no empty group in the answer.
        ZuordnungsGruppe gruppe = fuehreRegelAus(regel, definition, q, z);
        if (!gruppe.empty()) antwort.push_back(std::move(gruppe));
    }
    return antwort;
}

boost::any zuordnungBenoetigteZielFelder(const IMetaDatenartVZApp& quelle, const IZuordnungsDefinition& definition,
                                         const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2 && parameter.size() != 3) {
        fehler("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    }
    if (parameter[0].empty()) fehler(kErsterLeer);
    if (parameter[1].empty()) {
        fehler(
            "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von IErgebnis enthalten "
            "und darf nicht null sein.");
    }
    const IDaten* daten = zeiger<IDaten>(parameter[0]);
    if (daten == nullptr) fehler(typFehler("erste", "IDaten*"));
    IErgebnis* ergebnis = veraenderlich<IErgebnis>(parameter[1]);
    if (ergebnis == nullptr) fehler(typFehler("zweite", "IErgebnis*"));
    const ILogger* logger = nullptr;
    if (parameter.size() == 3) {
        // The type is tested apart from the value, because zeiger answers null both for a wrong
        // type and for a null pointer. A null logger of the right type is therefore accepted.
        const bool istLogger = boost::any_cast<const ILogger*>(&parameter[2]) != nullptr ||
                               boost::any_cast<ILogger*>(&parameter[2]) != nullptr;
        if (!istLogger) fehler(typFehler("dritte", "const ILogger*"));
        logger = zeiger<ILogger>(parameter[2]);
    }

    // Wraps the caller's sink, so that the errors of this check can be counted afterwards.
    LompErgebnisImpl lompErgebnis(ergebnis);
    const LompLoggerImpl lompLogger(logger);
    // Built per call: the mode takes the moment of its construction as today.
    const ValidierungsModus modus;
    definition.getValidator().checkAll(daten, ApplikationsBedingungen(), &lompErgebnis, modus, &lompLogger);
    // Only entries of kind ART_WERTFEHLER stop the search for target fields.
    if (lompErgebnis.anzahl(ART_WERTFEHLER) >= 1) return IdentifierSet();

    std::set<std::string> namen;
    for (auto it = daten->iterator(); it->hasNext(); it->next()) {
        // Rules compare unique names, so a path has to be translated before it goes into the set.
        namen.insert(feldname(it->getIdentifier().getName(), quelle));
    }
    IdentifierSet zielFelder;
    // A matching rule may have no target fields, so an empty set alone would not show whether a
    // rule was found.
    bool gefunden = false;
    for (const TransferRule& regel : definition.getRegeln()) {
        if (!regel.beziehtSichAuf(namen)) continue;
        gefunden = true;
        // The set takes plain pointers to identifiers that the rules own.
        for (const auto& feld : regel.getZielFelder()) zielFelder.insert(feld.get());
    }
    if (!gefunden) return boost::any();
    return zielFelder;
}

ZuordnungsGruppen einfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& sicht,
                                          const std::vector<boost::any>& parameter) {
    if (parameter.size() != 4) fehler("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    for (const boost::any& p : parameter) {
        if (p.empty()) fehler(kNichtNull);
    }
    const IDaten* daten = zeiger<IDaten>(parameter[0]);
    if (daten == nullptr) fehler(typFehler("erste", "IDaten*"));
    // The pointer must have the right type and not be null, although the takeover does not receive
    // it.
    if (veraenderlich<IdentifierWerte>(parameter[1]) == nullptr) {
        fehler(typFehler("zweite", "std::map<PIIdentifier, std::string>*"));
    }
    // Tests the type only, so a null pointer to the reference data passes and reaches the field
    // checks as null.
    const bool hatDefdaten = boost::any_cast<IDefdatenSteuernummer*>(&parameter[2]) != nullptr ||
                             boost::any_cast<const IDefdatenSteuernummer*>(&parameter[2]) != nullptr;
    if (!hatDefdaten) fehler(typFehler("dritte", "IDefdatenSteuernummer*"));
    IdentifierWerte* abgelehnt = veraenderlich<IdentifierWerte>(parameter[3]);
    if (abgelehnt == nullptr) fehler(typFehler("vierte", "std::map<PIIdentifier, std::string>*"));
    return uebernimm(*daten, *abgelehnt, zeiger<IDefdatenSteuernummer>(parameter[2]), meta, sicht);
}

ZuordnungsGruppen datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& sicht,
                                                const std::vector<boost::any>& parameter) {
    if (parameter.size() != 3) fehler("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    for (const boost::any& p : parameter) {
        if (p.empty()) fehler(kNichtNull);
    }
    const IDaten* daten = zeiger<IDaten>(parameter[0]);
    if (daten == nullptr) fehler(typFehler("erste", "IDaten*"));
    const bool hatDefdaten = boost::any_cast<IDefdatenSteuernummer*>(&parameter[1]) != nullptr ||
                             boost::any_cast<const IDefdatenSteuernummer*>(&parameter[1]) != nullptr;
    if (!hatDefdaten) fehler(typFehler("zweite", "IDefdatenSteuernummer"));
    IdentifierWerte* abgelehnt = veraenderlich<IdentifierWerte>(parameter[2]);
    if (abgelehnt == nullptr) fehler(typFehler("dritte", "std::map<PIIdentifier, std::string>*"));
    // The reference data sits at index 1 and the map of refused entries at index 2 here, one place
    // earlier than in einfuelldatenAusVorjahr.
    return uebernimm(*daten, *abgelehnt, zeiger<IDefdatenSteuernummer>(parameter[1]), meta, sicht);
}

}  // namespace vindelrules_39_0
