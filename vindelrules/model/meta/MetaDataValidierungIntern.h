#pragma once

#include <set>
#include <string>

#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

class MetaDatenartVZApp;

/// The validation view over one data type's meta model. It reads the model's own maps and objects
/// directly; every text it answers is a value of the model, never the caller's argument. The data type
/// creates it at the end of its construction and owns it.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    explicit MetaDataValidierungIntern(const MetaDatenartVZApp& datenart) : datenart_(datenart) {}

    void setErlaubteZeichen(const ErlaubteZeichen& zeichen) override;
    const ErlaubteZeichen& getErlaubteZeichen() const override { return erlaubteZeichen_; }

    const std::vector<std::string>& getUSBIndexFeldnamen() const override;
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override;

    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool istVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override;
    std::int32_t getVZJahr() const override;

    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getFeldname(const std::string& x) const override;
    bool istFeld(const std::string& x) const override;
    bool istContainer(const std::string& x) const override;

    const Indices& getMaxIndicesFeld(const IMetaFeld& feld) const override;
    const Indices& getMaxIndicesFeldname(const std::string& name) const override;
    const Indices& getMaxIndicesContainer(const std::string& pfad) const override;
    std::int32_t getValidierung(const std::string& name) const override;

    bool istLomp() const override;
    bool istEindeutigerName(const std::string& name) const override;
    bool istFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>& getIndexFields(const std::string& pfad) const override;
    bool istIndexField(const std::string& name) const override;
    bool hatIndexFields() const override;
    const std::set<const RtInternalIdentifier*>& getReferenzierteFelder(const std::string& regel) const override;
    /// Throws std::invalid_argument "Feld <x> in Regelmenge nicht definiert" when x names no field.
    bool istExplicitlyMandatory(const std::string& x) const override;
    const IMetaFeld& getMetaFeld(const std::string& x) const override;

    std::set<std::string> getFeldnamen(const std::string& pfad) const override;
    std::set<std::string> getUnterContainer(const std::string& pfad) const override;
    std::set<std::string> getFelderDesContainers(const std::string& pfad) const override;

    std::int32_t getMaxUSB(const std::string& name) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override;
    std::int32_t getMaxZeile(const std::string& name) const override;
    const SortInfo& getSortInfo() const override;

private:
    const MetaDatenartVZApp& datenart_;
    ErlaubteZeichen erlaubteZeichen_;
    std::set<const RtInternalIdentifier*> keineReferenzen_;
};

}  // namespace vindelrules_39_0
