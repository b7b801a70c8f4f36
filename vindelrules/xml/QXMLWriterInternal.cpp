/*
 * Turns a data set into qXML text in three passes: baueBaum sorts the entries into a tree of
 * Entity nodes held by oben_, ordneUndPruefe puts siblings into model order and refuses gaps, and
 * schreibeKnoten prints the tree depth first. Printing walks the children as they lie, so the
 * ordering must come before it. Main part and attachments grow in separate strings, and version
 * and namespace are inserted into their start tags afterwards. Values stay in the data set until
 * their leaf is printed.
 */
#include "vindelrules/xml/QXMLWriterInternal.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/XmlEscape.h"

namespace vindelrules_39_0 {

namespace {

constexpr char kAnhaenge[] = "Anhaenge";
constexpr char kSchemaOhneNamespaces[] = "1.8";

// A missing entry reads as empty, so schreibe can test the schema version with empty() alone.
std::string textOderLeer(const IMetaEntity& entity, const std::string& key) {
    return wertAlsOptional<std::string>(entity, key).value_or("");
}

std::string attribut(const std::string& name, const std::string& wert) {
    return " " + name + "=\"" + xmlEscape(wert) + "\"";
}

// T is the type the list under `key` holds. The names keep the order of that list, which is the
// order EntityComparator is given for sorting.
template <class T>
std::vector<std::string> pfadNamen(const IMetaEntity& entity, const char* key) {
    std::vector<std::string> namen;
    for (const T* eintrag : wertAls<std::vector<const T*>>(entity, key)) {
        namen.push_back(wertAls<std::string>(*eintrag, KEY_PfadName));
    }
    return namen;
}

/// The code point of the UTF-8 sequence at `position`, which moves past it; -1 for bytes that are no UTF-8.
std::int32_t naechsterCodePoint(const std::string& text, std::size_t& position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(position);
    // The lead byte sets the length and the first bits of the value, and each following byte adds
    // six. For the bytes C3 A4, 0xC3 & 0x1F is 3, and (3 << 6) | 0x24 is 0xE4.
    std::size_t laenge = 1;
    std::int32_t wert = erstes;
    if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        wert = erstes & 0x07;
    } else if (erstes >= 0xE0) {
        // F5 to FF also land here and get length 0, which marks them as no lead byte.
        laenge = erstes <= 0xEF ? 3 : 0;
        wert = erstes & 0x0F;
    } else if (erstes >= 0xC2) {
        // C0 and C1 are left to the next branch and refused there, since they could only start
        // overlong two-byte forms.
        laenge = 2;
        wert = erstes & 0x1F;
    } else if (erstes >= 0x80) {
        laenge = 0;
    }
    // The size check also catches a sequence cut off by the end of the text, before its missing
    // bytes are read.
    if (laenge == 0 || position + laenge > text.size()) return -1;
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((byte(position + i) & 0xC0) != 0x80) return -1;
        wert = (wert << 6) | (byte(position + i) & 0x3F);
    }
    // Overlong forms and values beyond Unicode are no UTF-8 either.
    if ((laenge == 3 && wert < 0x800) || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF))) return -1;
    position += laenge;
    return wert;
}

/// Whether XML 1.0 can hold the character in a document: tab, line feed, carriage return and every
/// character from the blank on, except the surrogates, U+FFFE and U+FFFF.
bool xmlZeichen(std::int32_t codePoint) {
    if (codePoint < 0x20) return codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
    return (codePoint < 0xD800 || codePoint > 0xDFFF) && codePoint != 0xFFFE && codePoint != 0xFFFF;
}

/// Refuses a value that no reader could read back: a character that XML 1.0 cannot hold, or bytes that
/// are no UTF-8.
void pruefeXmlText(const std::string& wert, const std::string& pfad) {
    // The loop needs no increment: naechsterCodePoint moves the position past each good sequence,
    // and on -1, where the position stands still, the exception ends the loop.
    for (std::size_t position = 0; position < wert.size();) {
        const std::size_t anfang = position;
        const std::int32_t codePoint = naechsterCodePoint(wert, position);
        if (codePoint < 0 || !xmlZeichen(codePoint)) {
            throw std::invalid_argument("The value of the field identifier '" + pfad +
                                        "' holds a character that XML 1.0 cannot represent (at byte " +
                                        std::to_string(anfang) + ").");
        }
    }
}

/// The escaped value, with a carriage return as a character reference: a reader turns a literal one
/// into a line feed.
std::string escapeText(const std::string& wert) {
    // Escaping comes first; the other way round, the ampersand of the inserted "&#13;" would be
    // escaped as well.
    std::string escaped = xmlEscape(wert);
    for (std::size_t position = escaped.find('\r'); position != std::string::npos;
         position = escaped.find('\r', position)) {
        escaped.replace(position, 1, "&#13;");
    }
    return escaped;
}

// The search starts at 1 to pass the leading slash: "/A/B" is cut at 2 and gives "A", and "/A" has
// no cut and gives "A" too. The path must not be empty.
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

// Meant for one call per object, because baueBaum adds to whatever oben_ already holds.
std::string QXMLWriterInternal::schreibe(const IDaten& daten) {
    baueBaum(daten);
    std::vector<Entity*> oben = ordneOben();
    ordneUndPruefe(oben);

    // This flag decides two things: whether the parts carry "xmlns", and whether the attachment
    // part is the outer group or only the one nested in it.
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
    // schreibeKnoten writes start tags without attributes, so the first '>' ends the root's start
    // tag: "<R><A>1</A></R>" becomes "<R version=...><A>1</A></R>". With no main entries there is
    // no such tag, and the other branch writes an empty root element instead.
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
        // Tested before the field lookup, so that an entry for a container is skipped rather than
        // refused as not modelled.
        if (metaContainer(meta_, pfad) != nullptr) continue;
        // Only a path names a field here: a unique name would be written under a made-up path.
        const IMetaFeld* metaFeldZuPfad = pfad.starts_with('/') ? metaFeld(meta_, pfad) : nullptr;
        if (metaFeldZuPfad == nullptr) {
            throw std::invalid_argument("The field identifier '" + pfad + "' is not modelled in the meta data.");
        }
        // Skipped before the index check, so a transient field with unfitting indices raises no
        // error.
        if (wertAls<bool>(*metaFeldZuPfad, KEY_TransientField)) continue;
        // The path starts with a slash here, so slashes count its parts: "/A/B/C" needs three
        // indices. This also guarantees the first index that the key below takes.
        const auto teile = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
        if (feld.getIndices().size() != teile) {
            throw std::invalid_argument("The indices of the field identifier '" + pfad + "' do not fit its path.");
        }

        const std::size_t schnitt = pfad.find('/', 1);
        // One top node per first path part and first index: "/A/B" with the indices 2 and 1
        // belongs to the node "/A" with index 2, and a path of one part is its own key.
        Schluessel schluessel{pfad.substr(0, schnitt), Indices{feld.getIndices().front()}};
        auto gefunden = oben_.find(schluessel);
        if (gefunden == oben_.end()) {
            const std::string erster = ersterPfadTeil(pfad);
            // Under the root-group flag the top element is written under the root name, while the
            // node keeps its model path for sorting and checks. Attachments keep their own name.
            std::string tag = wurzelGruppe_ && erster != kAnhaenge ? wurzelName_ : erster;
            auto knoten =
                std::make_unique<Entity>(schluessel.first, schluessel.second, std::move(tag), nullptr, option_);
            // The key may be moved only now, after the node has taken its path and index from it.
            gefunden = oben_.emplace(std::move(schluessel), std::move(knoten)).first;
        }
        gefunden->second->addChild(feld);
    }
}

// The pointers are borrowed: oben_ keeps owning the nodes. The sort gets the model's top
// containers as group order and an empty field order.
std::vector<Entity*> QXMLWriterInternal::ordneOben() {
    std::vector<Entity*> oben;
    for (const auto& [schluessel, knoten] : oben_) oben.push_back(knoten.get());
    const std::vector<std::string> wurzeln = pfadNamen<IMetaContainer>(meta_, KEY_ContainerListe);
    const std::vector<std::string> keineFelder;
    std::stable_sort(oben.begin(), oben.end(), EntityComparator(wurzeln, keineFelder));
    return oben;
}

// Sorts the children of each group in place, level by level, and checks the numbering within one
// list of siblings, so counting starts afresh under each parent. The list passed in must already
// be sorted, as only the levels below it are sorted here.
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
    // Runs after the descent, so a gap deeper in the tree is reported before one at this level.
    for (const std::string& pfad : pfade) {
        const auto [groessterIndex, anzahl] = instanzen.at(pfad);
        // Instances 1 and 3 have the largest index 3 but number only two, so they are refused; 1,
        // 2 and 3 pass.
        if (groessterIndex != anzahl) throw std::invalid_argument("The given data contains gaps (see " + pfad + ").");
    }
}

void QXMLWriterInternal::schreibeKnoten(const Entity& knoten, const IDaten& daten, std::string& ausgabe) const {
    ausgabe += '<';
    ausgabe += knoten.getTag();
    ausgabe += '>';
    if (knoten.istBewertet()) {
        const std::string wert = daten.getWert(*knoten.getDatenIdentifier());
        // The check does not depend on escape_, so an unescaped value must be representable in XML
        // too.
        pruefeXmlText(wert, knoten.getPfad());
        ausgabe += escape_ ? escapeText(wert) : wert;
    } else {
        for (const auto& kind : knoten.getKinder()) schreibeKnoten(*kind, daten, ausgabe);
    }
    ausgabe += "</";
    ausgabe += knoten.getTag();
    ausgabe += '>';
}

// Both order getters load first, because `at` throws for a path that has no cached list.
const std::vector<std::string>& QXMLWriterInternal::feldOrdnung(const std::string& pfad) {
    ladeOrdnungen(pfad);
    return feldOrdnungen_.at(pfad);
}

const std::vector<std::string>& QXMLWriterInternal::containerOrdnung(const std::string& pfad) {
    ladeOrdnungen(pfad);
    return containerOrdnungen_.at(pfad);
}

void QXMLWriterInternal::ladeOrdnungen(const std::string& pfad) {
    // The field map alone marks a path as loaded, so both lists must be filled together. A path
    // that is no container gets empty lists, which spares a second lookup.
    if (feldOrdnungen_.contains(pfad)) return;
    const IMetaContainer* container = metaContainer(meta_, pfad);
    feldOrdnungen_[pfad] =
        container != nullptr ? pfadNamen<IMetaFeld>(*container, KEY_FelderListe) : std::vector<std::string>{};
    containerOrdnungen_[pfad] =
        container != nullptr ? pfadNamen<IMetaContainer>(*container, KEY_ContainerListe) : std::vector<std::string>{};
}

}  // namespace vindelrules_39_0
