#include "vindelrules/xml/QXMLWriterInternal.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/XmlEscape.h"

namespace vindelrules_39_0 {

namespace {

constexpr char kAnhaenge[] = "Anhaenge";
constexpr char kSchemaOhneNamespaces[] = "1.8";

std::string textOderLeer(const IMetaEntity& entity, const std::string& key) {
    return wertAlsOptional<std::string>(entity, key).value_or("");
}

std::string attribut(const std::string& name, const std::string& wert) {
    return " " + name + "=\"" + xmlEscape(wert) + "\"";
}

template <class T>
std::vector<std::string> pfadNamen(const IMetaEntity& entity, const char* key) {
    std::vector<std::string> namen;
    for (const T* eintrag : wertAls<std::vector<const T*>>(entity, key)) {
        namen.push_back(wertAls<std::string>(*eintrag, KEY_PfadName));
    }
    return namen;
}

std::string ersterPfadTeil(const std::string& pfad) {
    const std::size_t schnitt = pfad.find('/', 1);
    return pfad.substr(1, schnitt == std::string::npos ? std::string::npos : schnitt - 1);
}

}  // namespace

QXMLWriterInternal::QXMLWriterInternal(const IMetaDatenartVZApp& meta, const QXMLWriterParameter& parameter,
                                       std::int32_t option)
    : meta_(meta),
      escape_(parameter.escape),
      option_(option),
      version_(textOderLeer(meta, wertAls<bool>(meta, KEY_VZbasiert) ? KEY_VZ : KEY_AppVersion)),
      wurzelGruppe_(wertAls<bool>(meta, KEY_qXMLRootGroupLevelAsRoot)),
      wurzelName_(textOderLeer(meta, KEY_qXMLRootElementName)),
      anhaengeVersion_(textOderLeer(meta, KEY_AnhaengeVersion)),
      schemaVersion_(textOderLeer(meta, KEY_qXMLSchemaSpecificationVersion)),
      hauptNamespace_(textOderLeer(meta, KEY_DVLNamespace)),
      anhaengeNamespace_(textOderLeer(meta, KEY_AnhaengeNamespace)) {}

std::string QXMLWriterInternal::schreibe(const IDaten& daten) {
    baueBaum(daten);
    std::vector<Entity*> oben = ordneOben();
    ordneUndPruefe(oben);

    const bool mitNamespaces = !schemaVersion_.empty() && schemaVersion_ != kSchemaOhneNamespaces;
    std::string haupt;
    std::string anhang;
    for (const Entity* knoten : oben) {
        if (letzterPfadTeil(knoten->getPfad()) != kAnhaenge) {
            schreibeKnoten(*knoten, daten, haupt);
        } else if (!mitNamespaces) {
            schreibeKnoten(*knoten, daten, anhang);
        } else {
            // With namespaces the attachment part is the inner group alone.
            const auto& kinder = knoten->getKinder();
            const auto inneres = std::find_if(kinder.begin(), kinder.end(), [](const std::unique_ptr<Entity>& kind) {
                return letzterPfadTeil(kind->getPfad()) == kAnhaenge;
            });
            if (inneres != kinder.end()) schreibeKnoten(**inneres, daten, anhang);
        }
    }

    const std::string hauptAttribute =
        (mitNamespaces ? attribut("xmlns", hauptNamespace_) : "") + attribut("version", version_);
    if (wurzelGruppe_ && !haupt.empty()) {
        haupt.insert(haupt.find('>'), hauptAttribute);
    } else {
        haupt = "<" + wurzelName_ + hauptAttribute + ">" + haupt + "</" + wurzelName_ + ">";
    }
    if (!anhang.empty()) {
        anhang.insert(anhang.find('>'), (mitNamespaces ? attribut("xmlns", anhaengeNamespace_) : "") +
                                            attribut("version", anhaengeVersion_));
    }
    return haupt + anhang;
}

void QXMLWriterInternal::baueBaum(const IDaten& daten) {
    for (auto eintrag = daten.iterator(); eintrag->hasNext(); eintrag->next()) {
        const IIdentifier& feld = eintrag->getIdentifier();
        const std::string& pfad = feld.getName();
        if (metaContainer(meta_, pfad) != nullptr) continue;
        // Only a path names a field here: a unique name would be written under a made-up path.
        const IMetaFeld* metaFeldZuPfad = pfad.starts_with('/') ? metaFeld(meta_, pfad) : nullptr;
        if (metaFeldZuPfad == nullptr) {
            throw std::invalid_argument("The field identifier '" + pfad + "' is not modelled in the meta data.");
        }
        if (wertAls<bool>(*metaFeldZuPfad, KEY_TransientField)) continue;
        const auto teile = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
        if (feld.getIndices().size() != teile) {
            throw std::invalid_argument("The indices of the field identifier '" + pfad + "' do not fit its path.");
        }

        const std::size_t schnitt = pfad.find('/', 1);
        Schluessel schluessel{pfad.substr(0, schnitt), Indices{feld.getIndices().front()}};
        auto gefunden = oben_.find(schluessel);
        if (gefunden == oben_.end()) {
            const std::string erster = ersterPfadTeil(pfad);
            std::string tag = wurzelGruppe_ && erster != kAnhaenge ? wurzelName_ : erster;
            auto knoten =
                std::make_unique<Entity>(schluessel.first, schluessel.second, std::move(tag), nullptr, option_);
            gefunden = oben_.emplace(std::move(schluessel), std::move(knoten)).first;
        }
        gefunden->second->addChild(feld);
    }
}

std::vector<Entity*> QXMLWriterInternal::ordneOben() {
    std::vector<Entity*> oben;
    for (const auto& [schluessel, knoten] : oben_) oben.push_back(knoten.get());
    const std::vector<std::string> wurzeln = pfadNamen<IMetaContainer>(meta_, KEY_ContainerListe);
    const std::vector<std::string> keineFelder;
    std::stable_sort(oben.begin(), oben.end(), EntityComparator(wurzeln, keineFelder));
    return oben;
}

void QXMLWriterInternal::ordneUndPruefe(std::vector<Entity*>& geschwister) {
    // Per path, in the order first met: the largest last index and the number of instances.
    std::vector<std::string> pfade;
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> instanzen;
    for (Entity* knoten : geschwister) {
        auto [eintrag, neu] = instanzen.try_emplace(knoten->getPfad(), 1, 0);
        if (neu) pfade.push_back(knoten->getPfad());
        eintrag->second.first = std::max(eintrag->second.first, knoten->getIndices().back());
        ++eintrag->second.second;
        if (knoten->istBewertet()) continue;
        auto& kinder = knoten->getKinder();
        std::stable_sort(kinder.begin(), kinder.end(),
                         EntityComparator(containerOrdnung(knoten->getPfad()), feldOrdnung(knoten->getPfad())));
        std::vector<Entity*> unter;
        unter.reserve(kinder.size());
        for (const auto& kind : kinder) unter.push_back(kind.get());
        ordneUndPruefe(unter);
    }
    for (const std::string& pfad : pfade) {
        const auto [groessterIndex, anzahl] = instanzen.at(pfad);
        if (groessterIndex != anzahl) throw std::invalid_argument("The given data contains gaps (see " + pfad + ").");
    }
}

void QXMLWriterInternal::schreibeKnoten(const Entity& knoten, const IDaten& daten, std::string& ausgabe) const {
    ausgabe += '<';
    ausgabe += knoten.getTag();
    ausgabe += '>';
    if (knoten.istBewertet()) {
        const std::string wert = daten.getWert(*knoten.getDatenIdentifier());
        ausgabe += escape_ ? xmlEscape(wert) : wert;
    } else {
        for (const auto& kind : knoten.getKinder()) schreibeKnoten(*kind, daten, ausgabe);
    }
    ausgabe += "</";
    ausgabe += knoten.getTag();
    ausgabe += '>';
}

const std::vector<std::string>& QXMLWriterInternal::feldOrdnung(const std::string& pfad) {
    ladeOrdnungen(pfad);
    return feldOrdnungen_.at(pfad);
}

const std::vector<std::string>& QXMLWriterInternal::containerOrdnung(const std::string& pfad) {
    ladeOrdnungen(pfad);
    return containerOrdnungen_.at(pfad);
}

void QXMLWriterInternal::ladeOrdnungen(const std::string& pfad) {
    if (feldOrdnungen_.contains(pfad)) return;
    const IMetaContainer* container = metaContainer(meta_, pfad);
    feldOrdnungen_[pfad] =
        container != nullptr ? pfadNamen<IMetaFeld>(*container, KEY_FelderListe) : std::vector<std::string>{};
    containerOrdnungen_[pfad] =
        container != nullptr ? pfadNamen<IMetaContainer>(*container, KEY_ContainerListe) : std::vector<std::string>{};
}

}  // namespace vindelrules_39_0
