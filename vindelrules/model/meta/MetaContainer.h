#pragma once

#include <string>
#include <vector>

#include "vindelrules/model/IMetaContainer.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaEntity.h"

namespace vindelrules_39_0 {

class IMetaFeld;
class IMetaRegel;

/// The meta object of one group. The data type builds it from its record, links it into the hierarchy and
/// fills its lists (in that order); afterwards it only answers reads. Its fields, sub-groups and rules
/// belong to the data type.
class MetaContainer : public IMetaContainer {
public:
    explicit MetaContainer(const ContainerDaten& daten);

    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return store_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return store_.getWert(key); }

    const std::string& getPfad() const noexcept { return pfad_; }
    const Indices& getMaxIndices() const noexcept { return maxIndices_; }
    const std::vector<const IMetaContainer*>& getUnterContainer() const noexcept { return unterContainer_; }
    const std::vector<const IMetaFeld*>& getFelder() const noexcept { return felder_; }
    const std::vector<const IMetaFeld*>& getIndexFelder() const noexcept { return indexFelder_; }
    /// The MaxUSB of the record; -1 for none.
    std::int32_t getMaxUSB() const noexcept { return maxUSB_; }
    const std::string& getUSBIndexFeldPfad() const noexcept { return usbIndexFeldPfad_; }

    // Building, by the data type.
    void addUnterContainer(const IMetaContainer& container) { unterContainer_.push_back(&container); }
    /// Appends the field; it also becomes an index field when its name or else its path is among the
    /// record's index-field names.
    void addFeld(const IMetaFeld& feld);
    void addRegel(const IMetaRegel& regel) { regeln_.push_back(&regel); }
    /// The parent's largest indices followed by `maxIndex` (the value alone for a root), 0 included.
    void setMaxIndices(const MetaContainer* eltern, std::int32_t maxIndex);
    void setUSBIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }
    void setUSBIndexFeld(const IMetaFeld* feld);
    /// Publishes the sub-groups, rules and fields gathered so far under their list keys.
    void speichereListen();

private:
    MetaEntity store_;
    std::string name_;
    std::string pfad_;
    std::int32_t maxUSB_;
    Indices maxIndices_;
    std::vector<const IMetaContainer*> unterContainer_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
};

}  // namespace vindelrules_39_0
