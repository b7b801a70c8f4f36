#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

namespace {

// The bound that marks a wildcard level which no present identifier fills.
constexpr std::int32_t kUngefuellt = -9;

std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> ergebnis;
    boost::algorithm::split(ergebnis, text, [trenner](char c) { return c == trenner; });
    return ergebnis;
}

std::int32_t zahl(const std::string& text) {
    return boost::lexical_cast<std::int32_t>(text);
}

// A bracketed part without its closing bracket.
std::string ohneKlammer(const std::string& teil, const std::string& spec) {
    if (teil.empty() || teil.back() != ']') {
        throw std::invalid_argument("Pflichtfeldspezifikation <" + spec + "> ist nicht wohlgeformt");
    }
    return teil.substr(0, teil.size() - 1);
}

}  // namespace

PflichtfeldSpec parsePflichtfeldSpezifikation(const std::string& text) {
    const std::vector<std::string> stuecke = teile(text, '[');
    if (stuecke.size() < 2)
        throw std::invalid_argument("Pflichtfeldspezifikation <" + text + "> ist nicht wohlgeformt");
    PflichtfeldSpec spec;
    spec.name = stuecke.front();
    for (const std::string& index : teile(ohneKlammer(stuecke.back(), text), ',')) spec.indices.push_back(zahl(index));
    spec.nummer = stuecke.size() == 2 ? 1 : zahl(ohneKlammer(stuecke[1], text));
    return spec;
}

std::vector<PflichtfeldSpec> parsePflichtfeldListe(const std::string& text) {
    std::vector<PflichtfeldSpec> specs;
    if (text.empty()) return specs;
    for (const std::string& eintrag : teile(text, ';')) specs.push_back(parsePflichtfeldSpezifikation(eintrag));
    return specs;
}

std::pair<std::int32_t, std::int32_t> parseBereich(const std::string& text) {
    if (text.empty()) return {0, 0};
    const auto trenner = text.find('-', 1);
    if (trenner == std::string::npos) throw std::invalid_argument("Bereich <" + text + "> ist nicht wohlgeformt");
    return {zahl(text.substr(0, trenner)), zahl(text.substr(trenner + 1))};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung& sicht,
                                             std::vector<PflichtfeldSpec> bedingungen,
                                             std::vector<PflichtfeldSpec> pflicht,
                                             std::pair<std::int32_t, std::int32_t> bereich1,
                                             std::pair<std::int32_t, std::int32_t> bereich2)
    : bedingungen_(std::move(bedingungen)),
      pflicht_(std::move(pflicht)),
      bereich1_(bereich1),
      bereich2_(bereich2),
      sicht_(&sicht) {
    for (const auto* liste : {&bedingungen_, &pflicht_}) {
        for (const PflichtfeldSpec& eintrag : *liste) {
            for (std::size_t i = 0; i < eintrag.indices.size(); ++i) {
                if (eintrag.indices[i] == INDEX_CURRENT) platzhalter_.insert(i);
            }
        }
    }
}

MetaLokalePflichtInfo erzeugeMetaLokalePflichtInfo(const IMetaDataValidierung& sicht, const std::string& bedingungen,
                                                   const std::string& pflicht, const std::string& bereich1,
                                                   const std::string& bereich2) {
    return MetaLokalePflichtInfo(sicht, parsePflichtfeldListe(bedingungen), parsePflichtfeldListe(pflicht),
                                 parseBereich(bereich1), parseBereich(bereich2));
}

bool MetaLokalePflichtInfo::zaehltAuf(const RtInternalIdentifier& x, std::size_t ebene) const {
    const Indices& indices = x.getIndices();
    if (ebene == 0) {
        return !indices.empty() && indices.front() >= bereich1_.first && indices.front() <= bereich1_.second;
    }
    if (indices.size() == ebene + 1) return indices.back() >= bereich2_.first && indices.back() <= bereich2_.second;
    return ebene < indices.size();
}

MetaLokalePflichtInfo::Grenzen MetaLokalePflichtInfo::bereichFuer(
    const std::vector<RtInternalIdentifier>& vorhanden) const {
    if (platzhalter_.empty()) return {{1, 1}};
    Grenzen grenzen(*platzhalter_.rbegin() + 1, {1, 1});
    std::vector<bool> gesetzt(grenzen.size(), false);
    for (const RtInternalIdentifier& x : vorhanden) {
        for (const std::size_t ebene : platzhalter_) {
            // An identifier with fewer indices than the rule has nothing to say about the deeper levels.
            if (ebene >= x.getIndices().size() || !zaehltAuf(x, ebene)) continue;
            const std::int32_t index = x.getIndices()[ebene];
            auto& [von, bis] = grenzen[ebene];
            von = gesetzt[ebene] ? std::min(von, index) : index;
            bis = gesetzt[ebene] ? std::max(bis, index) : index;
            gesetzt[ebene] = true;
        }
    }
    for (const std::size_t ebene : platzhalter_) {
        if (!gesetzt[ebene]) grenzen[ebene] = {kUngefuellt, kUngefuellt};
    }
    return grenzen;
}

RtInternalIdentifier MetaLokalePflichtInfo::instanz(const PflichtfeldSpec& eintrag, const Indices& zustand,
                                                    std::int32_t nummer) const {
    Indices indices = eintrag.indices;
    for (const std::size_t ebene : platzhalter_) {
        if (ebene < zustand.size() && ebene < indices.size()) indices[ebene] = zustand[ebene];
    }
    const std::int32_t instanzNummer = eintrag.nummer == INDEX_CURRENT && nummer != 0 ? nummer : NUMBER_NONE;
    return RtInternalIdentifier(eintrag.name, std::move(indices), instanzNummer);
}

bool MetaLokalePflichtInfo::passt(const RtInternalIdentifier& x, const RtInternalIdentifier& bedingung) const {
    if (x.getName() != bedingung.getName() || x.getIndices().size() != bedingung.getIndices().size()) return false;
    if (x.getNumber() != 0 && x.getNumber() != bedingung.getNumber()) return false;
    const Indices* maxIndices = nullptr;
    for (std::size_t i = 0; i < x.getIndices().size(); ++i) {
        const std::int32_t b = x.getIndices()[i];
        const std::int32_t c = bedingung.getIndices()[i];
        if (b == 0 || c == b) continue;
        if (b != 1 || c != 0) return false;
        if (maxIndices == nullptr) maxIndices = &sicht_->getMaxIndicesFeldname(x.getName());
        if (i >= maxIndices->size() || (*maxIndices)[i] != 1) return false;
    }
    return true;
}

void MetaLokalePflichtInfo::werteAus(const std::vector<RtInternalIdentifier>& vorhanden, std::int32_t nummer,
                                     std::set<RtInternalIdentifier>& ergebnis) const {
    const Grenzen grenzen = bereichFuer(vorhanden);
    Indices zustand;
    for (const auto& [von, bis] : grenzen) zustand.push_back(von);
    while (true) {
        const bool alleErfuellt = std::all_of(bedingungen_.begin(), bedingungen_.end(), [&](const auto& eintrag) {
            const RtInternalIdentifier bedingung = instanz(eintrag, zustand, nummer);
            return std::any_of(vorhanden.begin(), vorhanden.end(),
                               [&](const RtInternalIdentifier& x) { return passt(x, bedingung); });
        });
        if (alleErfuellt) {
            for (const PflichtfeldSpec& eintrag : pflicht_) ergebnis.insert(instanz(eintrag, zustand, nummer));
        }
        // The next state: the last level counts fastest.
        std::size_t ebene = zustand.size();
        while (ebene > 0 && zustand[ebene - 1] >= grenzen[ebene - 1].second) {
            zustand[ebene - 1] = grenzen[ebene - 1].first;
            --ebene;
        }
        if (ebene == 0) return;
        ++zustand[ebene - 1];
    }
}

}  // namespace vindelrules_39_0
