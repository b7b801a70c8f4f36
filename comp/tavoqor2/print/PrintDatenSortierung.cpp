#include "comp/tavoqor2/print/PrintDatenSortierung.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "comp/tavoqor2/log/HostLog.h"
#include "util/Convert.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

namespace {

using Texte = std::vector<std::string>;

struct Sortierung {
    std::map<std::string, SortierInfo> gruppen;                          // by group path
    std::map<std::string, std::map<std::string, std::string>> anzeigen;  // by index path: value -> display text
};

std::int32_t teile(const std::string& pfad) {
    return static_cast<std::int32_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

void vergebeRaenge(SortierInfo& info, const Texte& werte) {
    for (std::size_t i = 0; i < werte.size(); ++i) info.raenge.emplace(werte[i], static_cast<std::int32_t>(i + 1));
}

// The block's values of one field, in the block's order, sorted stably: numerically for a number field.
Texte sortierteBlockwerte(const QORDaten& block, const std::string& pfad, bool alsZahl) {
    std::vector<std::pair<long, std::string>> werte;
    for (const auto& [id, wert] : block.getWerte())
        if (id.getName() == pfad) werte.emplace_back(alsZahl ? util::toLong(wert) : 0L, wert);
    std::stable_sort(werte.begin(), werte.end(), [alsZahl](const auto& links, const auto& rechts) {
        return alsZahl ? links.first < rechts.first : links.second < rechts.second;
    });
    Texte sortiert;
    for (auto& [zahl, wert] : werte) sortiert.push_back(std::move(wert));
    return sortiert;
}

void sammle(const vr::IMetaDatenartVZApp& meta, const QORDaten& block, const std::string& pfad,
            Sortierung& sortierung) {
    const vr::IMetaContainer* container = vr::metaContainer(meta, pfad);
    if (container == nullptr) {
        hostLog(plugin2::iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer für Kontext " + pfad + " ist NULL.");
        return;
    }
    using Felder = const std::vector<const vr::IMetaFeld*>*;
    const Felder indexFelder = vr::wertAlsOptional<Felder>(*container, vr::KEY_IndexFields).value_or(nullptr);
    if (indexFelder != nullptr && !indexFelder->empty() && indexFelder->front() != nullptr) {
        const vr::IMetaFeld& feld = *indexFelder->front();
        if (const std::optional<Texte> werte = vr::wertAlsOptional<Texte>(feld, vr::KEY_EnumerationWerte)) {
            SortierInfo info{vr::wertAls<std::string>(feld, vr::KEY_PfadName), 0, teile(pfad), {}};
            info.teileIndexPfad = teile(info.indexPfad);
            const std::string typ = vr::wertAlsOptional<std::string>(feld, vr::KEY_Feldtyp).value_or("");
            if (typ == "Enumeration") {
                vergebeRaenge(info, *werte);
                auto& anzeige = sortierung.anzeigen[info.indexPfad];
                const Texte texte =
                    vr::wertAlsOptional<Texte>(feld, vr::KEY_EnumerationOberflaechenwerte).value_or(Texte{});
                for (std::size_t i = 0; i < texte.size(); ++i) anzeige.emplace(werte->at(i), texte[i]);
            } else {
                vergebeRaenge(info, sortierteBlockwerte(block, info.indexPfad, typ == "Zahl"));
            }
            sortierung.gruppen.insert_or_assign(pfad, std::move(info));
        }
    }
    using Container = std::vector<const vr::IMetaContainer*>;
    for (const vr::IMetaContainer* kind :
         vr::wertAlsOptional<Container>(*container, vr::KEY_ContainerListe).value_or(Container{})) {
        if (kind == nullptr) {
            hostLog(plugin2::iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer in Kontext " + pfad + " ist NULL.");
            continue;
        }
        sammle(meta, block, vr::wertAls<std::string>(*kind, vr::KEY_PfadName), sortierung);
    }
}

struct Neuordnung {
    QORDaten::Werte werte;
    Schluesselwerte schluesselwerte;
    std::optional<QORIdentifier> doppelt;  // the first identifier that two instances would share
};

// The block's values under their new identifiers; with `mitRaengen` clear the indices stay as they are.
Neuordnung ordneNeu(const QORDaten& block, const Sortierung& sortierung, bool mitRaengen) {
    Neuordnung neu;
    for (const auto& [id, wert] : block.getWerte()) {
        const std::string& name = id.getName();
        const vr::Indices& indizes = id.getIndices();
        vr::Indices neueIndizes = indizes;
        std::optional<std::string> schluessel;
        for (std::size_t pos = name.find('/'); pos != std::string::npos; pos = name.find('/', pos + 1)) {
            const auto gruppe = sortierung.gruppen.find(name.substr(0, pos));
            if (gruppe == sortierung.gruppen.end()) continue;
            const SortierInfo& info = gruppe->second;
            const auto ebenen = static_cast<std::size_t>(info.teileContainerPfad);
            if (ebenen == 0 || indizes.size() < ebenen) continue;
            // The index field of this instance: the group's indices, then 1 for the parts below it.
            vr::Indices schluesselIndizes(indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(ebenen));
            schluesselIndizes.resize(std::max(ebenen, static_cast<std::size_t>(info.teileIndexPfad)), 1);
            const QORIdentifier schluesselId(info.indexPfad, std::move(schluesselIndizes));
            if (!block.contains(schluesselId)) continue;
            schluessel = block.getWert(schluesselId);
            const auto rang = info.raenge.find(*schluessel);
            if (mitRaengen && rang != info.raenge.end()) neueIndizes[ebenen - 1] = rang->second;
        }
        std::string neuerWert = wert;
        if (const auto anzeige = sortierung.anzeigen.find(name); anzeige != sortierung.anzeigen.end()) {
            if (const auto text = anzeige->second.find(wert); text != anzeige->second.end()) neuerWert = text->second;
        }
        if (schluessel) neu.schluesselwerte[{name, neueIndizes}] = *schluessel;
        QORIdentifier neueId(name, std::move(neueIndizes), id.getNumber());
        const auto [eintrag, neuerEintrag] = neu.werte.emplace(std::move(neueId), std::move(neuerWert));
        if (!neuerEintrag && !neu.doppelt) neu.doppelt = eintrag->first;
    }
    return neu;
}

}  // namespace

Schluesselwerte sortiereNachIndexfeldern(QORDaten& block, const vr::IMetaDatenartVZApp& meta) {
    Sortierung sortierung;
    using Container = std::vector<const vr::IMetaContainer*>;
    const Container wurzeln = vr::wertAlsOptional<Container>(meta, vr::KEY_ContainerListe).value_or(Container{});
    for (std::size_t i = 0; i < wurzeln.size(); ++i) {
        if (wurzeln[i] == nullptr) {
            hostLog(plugin2::iface::LOG_ERROR,
                    "Unerwarteter Fehler: MetaContainer[" + std::to_string(i) + "] ist NULL.");
            continue;
        }
        sammle(meta, block, vr::wertAls<std::string>(*wurzeln[i], vr::KEY_PfadName), sortierung);
    }
    if (sortierung.gruppen.empty()) return {};

    Neuordnung neu = ordneNeu(block, sortierung, true);
    if (neu.doppelt) {
        hostLog(plugin2::iface::LOG_WARNING, "Die Gruppen werden nicht nach ihren Indexfeldern geordnet, denn " +
                                                 block.toString(*neu.doppelt) +
                                                 " wuerde mehrfach vergeben; die Indizes bleiben unveraendert");
        neu = ordneNeu(block, sortierung, false);
    }
    block.setWerte(std::move(neu.werte));
    return std::move(neu.schluesselwerte);
}

}  // namespace tavo::qor2
