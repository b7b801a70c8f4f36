/*
 * Builds a group's meta object and publishes its properties in a key store. The constructor stores
 * what the record gives, the adding methods collect pointers to fields, groups and rules, and
 * speichereListen publishes three of these lists at the end.
 */
#include "vindelrules/model/meta/MetaContainer.h"

#include <algorithm>
#include <boost/algorithm/string/split.hpp>

#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/meta/MetaPfad.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

namespace vindelrules_39_0 {

MetaContainer::MetaContainer(const ContainerDaten& daten)
    : store_(kSchluesselContainer), name_(metapfad::letzterTeil(daten.pfad)), pfad_(daten.pfad), maxUSB_(daten.maxUSB) {
    store_.setWert(KEY_Name, name_);
    store_.setWert(KEY_PfadName, pfad_);
    // A maximum index of 0 and a MaxUSB of -1 leave their keys without a value here.
    if (daten.maxIndex != 0) store_.setWert(KEY_MaxIndex, daten.maxIndex);
    if (daten.maxUSB != -1) store_.setWert(KEY_MaxUSB, daten.maxUSB);
    store_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // Stores the list's address, so index fields added later by addFeld are visible under the key.
    // A copied object would still point to the first one's list.
    store_.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    // Splitting an empty text would yield one empty name.
    if (!daten.indexFelder.empty()) {
        boost::algorithm::split(indexFeldNamen_, daten.indexFelder, [](char c) { return c == ','; });
    }
}

void MetaContainer::addFeld(const IMetaFeld& feld) {
    const auto bekannt = [this](const std::string& name) {
        return std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), name) != indexFeldNamen_.end();
    };
    if (bekannt(wertAls<std::string>(feld, KEY_Name)) || bekannt(wertAls<std::string>(feld, KEY_PfadName))) {
        indexFelder_.push_back(&feld);
    }
    felder_.push_back(&feld);
}

void MetaContainer::setMaxIndices(const MetaContainer* eltern, std::int32_t maxIndex) {
    // Takes the parent's list as it is now, so parents must be set before their children: {3, 1}
    // and 5 give {3, 1, 5}.
    maxIndices_ = eltern != nullptr ? eltern->maxIndices_ : Indices{};
    maxIndices_.push_back(maxIndex);
    store_.setWert(KEY_MaxIndices, maxIndices_);
}

void MetaContainer::setUSBIndexFeld(const IMetaFeld* feld) {
    store_.setWert(KEY_USBIndexFeld, feld);
}

void MetaContainer::speichereListen() {
    // Must follow the last addition, because entries added later do not reach these keys.
    store_.setWert(KEY_ContainerListe, unterContainer_);
    store_.setWert(KEY_RegelListe, regeln_);
    store_.setWert(KEY_FelderListe, felder_);
}

}  // namespace vindelrules_39_0
