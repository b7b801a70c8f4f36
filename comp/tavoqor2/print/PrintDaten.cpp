/*
 * Answers the print engine's questions about one payload block from two sources: values come from
 * the block, attributes such as type, format or decimal places from the validator's meta model.
 * The constructor re-indexes the block and keeps the key values this yields; the Sachbereich and
 * Kennzahl lookups find them again by field name and indices. Identifiers taken from the block
 * before that step may no longer name the same value. Lookups by a bare field name first build an
 * identifier whose indices are all 1.
 */
#include "comp/tavoqor2/print/PrintDaten.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/tavoqor2/data/QORDatenIterator.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

namespace {

// The block hands out QORIdentifiers, which are runtime identifiers too; one from elsewhere is copied.
std::string wertVon(const QORDaten& block, const PrintDaten::Identifier& feld) {
    if (const auto* id = dynamic_cast<const vr::IIdentifier*>(&feld)) return block.getWert(*id);
    return block.getWert(QORIdentifier(feld.getName(), feld.getIndices(), feld.getNumber()));
}

// An unknown field and a known one without the attribute both give the empty text, so callers pass
// the result of metaFeld on unchecked.
std::string textVon(const vr::IMetaFeld* feld, const char* key) {
    return feld == nullptr ? std::string() : vr::wertAlsOptional<std::string>(*feld, key).value_or("");
}

}  // namespace

PrintDaten::PrintDaten(QORDaten& block, std::int32_t index, std::int32_t anzahl, const vr::IVRValidator* validator,
                       plugin2::iface::ITransferDaten* transferDaten, std::string pdfDateiname,
                       plugin2::iface::IHostDefinitionen* definitionen)
    : block_(&block),
      index_(index),
      anzahl_(anzahl),
      meta_(validator != nullptr ? validator->getMeta() : nullptr),
      transferDaten_(transferDaten),
      pdfDateiname_(std::move(pdfDateiname)),
      definitionen_(definitionen) {
    // Has to run before the first lookup, because schluesselwert reads only what is stored here.
    // Without a meta model the map stays empty and each key value is the empty text.
    if (meta_ != nullptr) schluesselwerte_ = sortiereNachIndexfeldern(block, *meta_);
}

std::string PrintDaten::getWert(const Identifier& feld) const {
    return wertVon(*block_, feld);
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> PrintDaten::createIterator() const {
    return block_->createPrintIterator();
}

std::string PrintDaten::toString(const Identifier& feld) const {
    if (const auto* id = dynamic_cast<const vr::IIdentifier*>(&feld)) return block_->toString(*id);
    return block_->toString(QORIdentifier(feld.getName(), feld.getIndices(), feld.getNumber()));
}

std::string PrintDaten::getSbKzText(const Identifier& feld) const {
    // Tested before the meta lookup, so a print with these texts switched off does not log
    // warnings for unknown fields here.
    if (sbKzAus_) return {};
    const vr::IMetaFeld* meta = metaFeld(feld.getName());
    return meta == nullptr ? std::string() : meta->ermittleSbKzText(feld.getIndices(), schluesselwert(feld));
}

std::string PrintDaten::getSbKz(const Identifier& feld) const {
    if (sbKzAus_) return {};
    const vr::IMetaFeld* meta = metaFeld(feld.getName());
    return meta == nullptr ? std::string() : meta->ermittleSbKz(feld.getIndices(), schluesselwert(feld));
}

std::string PrintDaten::getFeldtyp(const Identifier& feld) const {
    return textVon(metaFeld(feld.getName()), vr::KEY_Feldtyp);
}

std::string PrintDaten::getEnumerationText(const std::string& feldname, const std::string& wert) const {
    const vr::IMetaFeld* meta = metaFeld(feldname);
    if (meta == nullptr) return wert;
    using Texte = std::vector<std::string>;
    const std::optional<Texte> werte = vr::wertAlsOptional<Texte>(*meta, vr::KEY_EnumerationWerte);
    const std::optional<Texte> texte = vr::wertAlsOptional<Texte>(*meta, vr::KEY_EnumerationOberflaechenwerte);
    if (!werte || !texte) {
        hostLog(plugin2::iface::LOG_ERROR, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: " + feldname);
        return {};
    }
    // The lists are paired by position alone, so unequal lengths leave no reliable pairing, and a
    // shorter text list could be read past its end below.
    if (werte->size() != texte->size()) {
        hostLog(plugin2::iface::LOG_WARNING, "Oberflaechenwerte sind inkonsistent für Feld " + feldname);
        return wert;
    }
    const auto position = std::find(werte->begin(), werte->end(), wert);
    // With the values {"1", "2"} and the texts {"Ja", "Nein"}, "2" is found at position 1 and
    // gives "Nein". A value listed twice takes the text of its first place.
    return position == werte->end() ? wert : (*texte)[static_cast<std::size_t>(position - werte->begin())];
}

std::string PrintDaten::getSonderdruck(const Identifier& feld) const {
    return textVon(metaFeld(feld.getName()), vr::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const Identifier& feld) const {
    return textVon(metaFeld(feld.getName()), vr::KEY_Format);
}

std::int32_t PrintDaten::getNachkommastellen(const Identifier& feld) const {
    const vr::IMetaFeld* meta = metaFeld(feld.getName());
    // Two answers have to be told apart: 0 for an unknown field, -1 for a known field that does
    // not state its decimal places.
    return meta == nullptr ? 0 : vr::wertAlsOptional<std::int32_t>(*meta, vr::KEY_Nachkommastellen).value_or(-1);
}

bool PrintDaten::isErsteSeiteFeld(const Identifier& feld) const {
    const vr::IMetaFeld* meta = metaFeld(feld.getName());
    return meta != nullptr && vr::wertAlsOptional<bool>(*meta, vr::KEY_ErsteSeiteFeld).value_or(false);
}

bool PrintDaten::isFeldnamenEindeutig() const {
    // Without a meta model the answer is false, which makes mitEinsen count the "/" of the name
    // and getFeldname give up at once.
    return meta_ != nullptr && vr::wertAlsOptional<bool>(*meta_, vr::KEY_Feldnamen_Eindeutig).value_or(false);
}

bool PrintDaten::findWert(const std::string& feldname,
                          std::shared_ptr<plugin2::iface::IPrintDatenIterator>& position) const {
    const QORIdentifier id = mitEinsen(feldname);
    if (id.getIndices().empty()) return false;
    const QORDaten::Werte& werte = block_->getWerte();
    const auto eintrag = werte.find(id);
    if (eintrag == werte.end()) return false;
    // The iterator starts at the found entry and runs on to the end of the block's values, so it
    // is not limited to the one field. The caller's position is written only here and keeps its
    // old content when the answer is false.
    position = std::make_shared<QORDatenIterator>(eintrag, werte.end());
    return true;
}

bool PrintDaten::hasWert(const std::string& feldname) const {
    const QORIdentifier id = mitEinsen(feldname);
    return !id.getIndices().empty() && block_->contains(id);
}

bool PrintDaten::getFeldname(const std::string& kurzname, std::string& pfad) const {
    // Also guards the dereference of meta_ below, since the answer is false when there is no meta
    // model.
    if (!isFeldnamenEindeutig()) return false;
    try {
        pfad = getFeldPfad(kurzname, *meta_);
        return true;
    } catch (const std::runtime_error&) {
        // A std::runtime_error from the path lookup becomes a plain false and leaves pfad as it
        // was; exceptions of other kinds pass through to the caller.
        return false;
    }
}

// The field lookups of this class go through here and test for null themselves. The warning comes
// with each failed lookup, so asking three attributes of one unknown field logs it three times.
const vr::IMetaFeld* PrintDaten::metaFeld(const std::string& name) const {
    const vr::IMetaFeld* feld = meta_ != nullptr ? vr::metaFeld(*meta_, name) : nullptr;
    if (feld == nullptr)
        hostLog(plugin2::iface::LOG_WARNING, "Meta-Informationen zum Feld " + name + " nicht gefunden");
    return feld;
}

// A name without "/" gives no index at all and so names no value of the block.
QORIdentifier PrintDaten::mitEinsen(const std::string& feldname) const {
    // With names that are not unique, "A/B/C" holds two "/" and gets {1, 1}, while "A/B" gets {1}:
    // the first occurrence in each group.
    return QORIdentifier(feldname, !isFeldnamenEindeutig());
}

const std::string& PrintDaten::schluesselwert(const Identifier& feld) const {
    // The method returns a reference, so the empty fallback needs static storage; a local string
    // would be gone on return.
    static const std::string kKeiner;
    const auto eintrag = schluesselwerte_.find({feld.getName(), feld.getIndices()});
    return eintrag == schluesselwerte_.end() ? kKeiner : eintrag->second;
}

}  // namespace tavo::qor2
