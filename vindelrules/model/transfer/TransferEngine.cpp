/*
 * Turns one transfer rule into assignments. fuehreRegelAus asks the definition for the group
 * numbers, binds them to the rule's target parts as instances, narrows these to groups the source
 * map uses and runs them one after the other in a RegelLauf. Within a run, a source part with
 * targets yields source identifiers, which quellWert reduces to one value and wertFuer cuts or
 * converts for each target. The assignments gather in gesammelt_ by group number; summed parts are
 * merged only after all instances have run, and the answer is taken last.
 */
#include "vindelrules/model/transfer/TransferEngine.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/core/utility/FeldWerte.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transfer/IZuordnungsDefinition.h"
#include "vindelrules/model/transfer/MetaZuordnung.h"
#include "vindelrules/model/transfer/ZuordnungsSammlung.h"

namespace vindelrules_39_0 {

namespace {

using W = Wiederholungsart;
using Quellen = std::vector<RtInternalIdentifier>;

// How the values of several sources become one.
constexpr int kVerbinden = 0;
constexpr int kSummieren = 1;
constexpr int kErster = 2;

// The first target speaks for the part, because ziele() stops at the first invalid one: an invalid
// first target means nothing can be proposed.
bool hatZiele(const TransferZielTeil& teil) {
    return !teil.ziele.empty() && teil.ziele.front().gueltig;
}

/// A rule bound to one group key of the definition: that key's target parts and the group numbers it runs over.
struct Instanz {
    const std::vector<TransferZielTeil>* zielTeile;
    Indices gruppen;

    // A key may list fewer target parts than the rule has source parts; the surplus source parts
    // get null and are skipped.
    const TransferZielTeil* zielTeil(std::size_t teil) const {
        return teil < zielTeile->size() ? &(*zielTeile)[teil] : nullptr;
    }
};

/// One rule run over all its instances; the assignments are collected by group number until the answer is taken.
class RegelLauf {
public:
    RegelLauf(const TransferRule& regel, const InterneWerte& quelle, const InterneWerte& ziel, std::int32_t fuell)
        : regel_(regel), daten_(regel.getDaten()), quelle_(quelle), ziel_(ziel), fuellNummer_(fuell) {}

    /// Keeps the group numbers that the source map uses; without any, the smallest of the parts that do not
    /// repeat.
    void reduziere(Instanz& instanz) const {
        // Repeating parts decide first: with groups 1, 2, 3 and source entries in 2 and 5, only 2
        // stays. The parts that occur once are asked only when that finds nothing, and then just
        // their smallest number can stay, if the definition reported it too. The list may end up
        // empty, which the caller must filter out.
        std::set<std::int32_t> benutzt = sammle(instanz, false);
        if (benutzt.empty()) {
            benutzt = sammle(instanz, true);
            if (!benutzt.empty()) benutzt = {*benutzt.begin()};
        }
        Indices behalten;
        for (const std::int32_t gruppe : instanz.gruppen) {
            if (benutzt.count(gruppe) != 0) behalten.push_back(gruppe);
        }
        instanz.gruppen = std::move(behalten);
    }

    void fuehreAus(const Instanz& instanz, std::int32_t erste) {
        for (std::size_t teil = 0; teil < regel_.getQuellTeile().size(); ++teil) fuehreTeilAus(instanz, teil, erste);
    }

    void fasseSummenZusammen();
    ZuordnungsGruppe ergebnis() { return alsAntwort(gesammelt_); }

private:
    std::set<std::int32_t> sammle(const Instanz& instanz, bool nichtWiederholt) const {
        std::set<std::int32_t> nummern;
        for (std::size_t teil = 0; teil < regel_.getQuellTeile().size(); ++teil) {
            const TransferZielTeil* ziele = instanz.zielTeil(teil);
            if (ziele == nullptr || !hatZiele(*ziele)) continue;
            if ((daten_.wiederholungsarten[teil] == W::EINMAL) != nichtWiederholt) continue;
            std::set<std::string> namen;
            for (const RtInternalIdentifier& vorlage : regel_.getQuellTeile()[teil]) namen.insert(vorlage.getName());
            const std::size_t position = daten_.gruppenPositionen[teil];
            // Entries match by name alone, whatever their other indices: with position 0, an entry
            // with indices 2, 4 adds group 2. Its value is not looked at, so an empty one counts
            // as use.
            for (const auto& [identifier, wert] : quelle_) {
                if (namen.count(identifier.getName()) != 0 && position < identifier.getIndices().size()) {
                    nummern.insert(identifier.getIndices()[position]);
                }
            }
        }
        return nummern;
    }

    void fuehreTeilAus(const Instanz& instanz, std::size_t teil, std::int32_t erste) {
        const TransferZielTeil* zielTeil = instanz.zielTeil(teil);
        if (zielTeil == nullptr || !hatZiele(*zielTeil)) return;
        const Quellen& vorlagen = regel_.getQuellTeile()[teil];
        const std::size_t position = daten_.gruppenPositionen[teil];
        const int modus = vorlagen.size() < 2 ? kErster : kVerbinden;
        // front() needs a non-empty list; fuehreRegelAus drops instances without groups
        // beforehand.
        const std::int32_t g0 = instanz.gruppen.front();
        const auto quellenFuer = [&](std::int32_t gruppe) {
            Quellen quellen;
            for (const RtInternalIdentifier& vorlage : vorlagen) quellen.push_back(vorlage.withIndex(position, gruppe));
            return quellen;
        };

        switch (daten_.wiederholungsarten[teil]) {
            case W::EINMAL:
                lege(quellenFuer(g0), *zielTeil, modus, g0);
                break;
            case W::JE_GRUPPE:
                for (const std::int32_t gruppe : instanz.gruppen) lege(quellenFuer(gruppe), *zielTeil, modus, gruppe);
                break;
            case W::KOPIE: {
                // The templates keep their own indices here, so the proposal does not depend on
                // the group and is built once. Without kopieren, just an instance starting at the
                // overall first group gets a value, and its other groups propose empty ones.
                Ziele erstes = ziele(*zielTeil, daten_.kopieren || g0 == erste ? vorlagen : Quellen(), modus);
                for (const std::int32_t gruppe : instanz.gruppen) {
                    if (gruppe == g0) continue;
                    Ziele weitere = daten_.kopieren ? kopiere(erstes) : ziele(*zielTeil, Quellen(), modus);
                    lege(vorlagen, std::move(weitere), *zielTeil, gruppe);
                }
                // Filed last, since the loop above still copies from erstes, which is moved away
                // here.
                lege(vorlagen, std::move(erstes), *zielTeil, g0);
                break;
            }
            case W::NUR_ERSTE:
                if (g0 == erste) lege(vorlagen, *zielTeil, modus, g0);
                break;
            // One assignment lists the sources of all groups: two templates over groups 1 and 2
            // give four sources, summed and filed under the first group.
            case W::SUMME: {
                Quellen alle;
                for (const std::int32_t gruppe : instanz.gruppen) {
                    const Quellen quellen = quellenFuer(gruppe);
                    alle.insert(alle.end(), quellen.begin(), quellen.end());
                }
                lege(alle, *zielTeil, kSummieren, g0);
                break;
            }
            default:
                throw std::runtime_error("Unbekannte Wiederholungsart " +
                                         std::to_string(daten_.wiederholungsarten[teil]));
        }
    }

    void lege(const Quellen& quellen, const TransferZielTeil& zielTeil, int modus, std::int32_t gruppe) {
        lege(quellen, ziele(zielTeil, quellen, modus), zielTeil, gruppe);
    }

    void lege(const Quellen& quellen, Ziele ziele, const TransferZielTeil& zielTeil, std::int32_t gruppe) {
        IdentifierListe ids;
        for (const RtInternalIdentifier& q : quellen) {
            ids.push_back(std::make_unique<RtExternalIdentifier>(q.getName(), q.getIndices(), q.getNumber()));
        }
        gesammelt_[gruppe].push_back(
            std::make_unique<MetaZuordnung>(std::move(ids), std::move(ziele), zielTeil.benutzerEntscheidet, gruppe));
    }

    // Each assignment owns its target identifiers, so a further group needs clones; the qualified
    // call reaches the free function that this member hides.
    static Ziele kopiere(const Ziele& ziele) {
        Ziele kopie;
        for (const auto& [felder, wert] : ziele) kopie.emplace_back(vindelrules_39_0::kopiere(felder), wert);
        return kopie;
    }

    // Missing and empty sources drop out before the values are combined, so "A", nothing and "B"
    // join to "A B" with a single blank. If none remains, the result is empty.
    std::string quellWert(const Quellen& quellen, int modus) const {
        std::vector<std::string> werte;
        for (const RtInternalIdentifier& q : quellen) {
            const auto it = quelle_.find(q);
            if (it != quelle_.end() && !isNullOrEmpty(it->second)) werte.push_back(it->second);
        }
        if (werte.empty()) return {};
        if (modus == kVerbinden) return joinStrings(werte, " ");
        if (modus == kSummieren) return summiereWerte(feldVon(*daten_.quellDatenart, quellen.front().getName()), werte);
        return werte.front();
    }

    Ziele ziele(const TransferZielTeil& zielTeil, const Quellen& quellen, int modus) const {
        const std::string wert = quellWert(quellen, modus);
        Ziele ergebnis;
        for (const TransferTarget& ziel : zielTeil.ziele) {
            if (!ziel.gueltig) break;
            std::vector<RtInternalIdentifier> vorlagen;
            parseInternalIdentifierList(ziel.ziele, vorlagen);
            if (vorlagen.empty()) throw std::runtime_error("Ein Ziel der Uebernahmeregel nennt kein Feld.");
            IdentifierListe felder;
            for (const RtInternalIdentifier& vorlage : vorlagen) {
                Indices indices = vorlage.getIndices();
                // Only the first -1 is replaced: with fill number 3, indices -1, -1 become 3, -1.
                const auto fuell = std::find(indices.begin(), indices.end(), -1);
                if (fuell != indices.end()) *fuell = fuellNummer_;
                felder.push_back(
                    std::make_unique<RtExternalIdentifier>(vorlage.getName(), std::move(indices), vorlage.getNumber()));
            }
            // The first field sets length and conversion for all fields of the target. The result
            // is needed before the comparison, which looks at the final value.
            std::string zielWert = wertFuer(ziel, wert, modus, quellen, felder.front()->getName());
            if (ziel.nurAenderungen && haeltSchon(felder, zielWert)) continue;
            ergebnis.emplace_back(std::move(felder), std::move(zielWert));
        }
        return ergebnis;
    }

    // A field absent from the target map counts as empty, so an empty proposal for it is no
    // change. One differing field is enough to keep the whole target.
    bool haeltSchon(const IdentifierListe& felder, const std::string& wert) const {
        return std::all_of(felder.begin(), felder.end(), [&](const auto& feld) {
            const auto it = ziel_.find(RtInternalIdentifier(feld->getName(), feld->getIndices(), feld->getNumber()));
            return (it == ziel_.end() ? std::string() : it->second) == wert;
        });
    }

    std::string wertFuer(const TransferTarget& ziel, const std::string& wert, int modus, const Quellen& quellen,
                         const std::string& zielName) const {
        // The condition tests the source value before conversion. Returning on an empty value also
        // keeps quellen.front() below from an empty list, which KOPIE can pass.
        if (wert.empty() || !ziel.bedingung.isSatisfiedBy(wert)) return {};
        const IMetaFeld& zielFeld = feldVon(*daten_.zielDatenart, zielName);
        if (modus == kVerbinden) {
            // Joined text is cut, not converted: with a maximum of 5, "AB CDEF" becomes "AB CD".
            // No maximum or a negative one means no limit.
            const auto maxLaenge = wertAlsOptional<std::int32_t>(zielFeld, KEY_MaxLaenge);
            if (!maxLaenge || *maxLaenge < 0 || utf8Length(wert) <= static_cast<std::size_t>(*maxLaenge)) return wert;
            return utf8Substring(wert, 0, static_cast<std::size_t>(*maxLaenge));
        }
        const IMetaFeld& quellFeld = feldVon(*daten_.quellDatenart, quellen.front().getName());
        const KonvertierungsInformation& info = ziel.konvertierung;
        try {
            const boost::any ergebnis = quellFeld.getWertParams(
                KEY_WertTransformation,
                {boost::any(wert), boost::any(&zielFeld), boost::any(konvertierungsartText(info.art)),
                 boost::any(info.konstante), boost::any(info.keinNegativesErgebnis)});
            return boost::any_cast<std::string>(ergebnis);
        } catch (const std::runtime_error&) {
            // An ignored failure still leaves a proposal with an empty value, unless
            // nurAenderungen drops it.
            if (!ziel.ignoriereKonvertierungsfehler) throw;
            return {};
        }
    }

    const TransferRule& regel_;
    const TransferRuleDaten& daten_;
    const InterneWerte& quelle_;
    const InterneWerte& ziel_;
    std::int32_t fuellNummer_;
    ZuordnungsSammlung gesammelt_;
};

// Runs after all instances, as summing parts under different group keys can propose the same
// target field. Empty parts are passed over because the merge takes the first source's name.
void RegelLauf::fasseSummenZusammen() {
    for (std::size_t teil = 0; teil < regel_.getQuellTeile().size(); ++teil) {
        if (daten_.wiederholungsarten[teil] != W::SUMME || regel_.getQuellTeile()[teil].empty()) continue;
        vindelrules_39_0::fasseSummenZusammen(gesammelt_, regel_.getQuellTeile()[teil].front().getName(),
                                              *daten_.zielDatenart);
    }
}

}  // namespace

ZuordnungsGruppe fuehreRegelAus(const TransferRule& regel, const IZuordnungsDefinition& definition,
                                const InterneWerte& quelle, const InterneWerte& ziel) {
    const RegelGruppen gruppen = definition.getGruppen(regel.getDaten().nummer, quelle, ziel);
    RegelLauf lauf(regel, quelle, ziel, gruppen.fuellNummer);
    std::vector<Instanz> instanzen;
    for (const auto& [schluessel, nummern] : gruppen.gruppenNummern) {
        const auto zielTeile = regel.getDaten().zielTeile.find(schluessel);
        if (zielTeile == regel.getDaten().zielTeile.end()) continue;
        Instanz instanz{&zielTeile->second, nummern};
        lauf.reduziere(instanz);
        // An instance whose groups the source map does not use makes nothing.
        if (!instanz.gruppen.empty()) instanzen.push_back(std::move(instanz));
    }
    if (instanzen.empty()) return {};
    // The smallest starting group over all instances must be known before any runs, as KOPIE and
    // NUR_ERSTE compare with it: keys with groups 3, 4 and 2, 5 give 2, so only the second key's
    // NUR_ERSTE parts file anything.
    std::int32_t erste = instanzen.front().gruppen.front();
    for (const Instanz& instanz : instanzen) erste = std::min(erste, instanz.gruppen.front());
    for (const Instanz& instanz : instanzen) lauf.fuehreAus(instanz, erste);
    lauf.fasseSummenZusammen();
    return lauf.ergebnis();
}

}  // namespace vindelrules_39_0
