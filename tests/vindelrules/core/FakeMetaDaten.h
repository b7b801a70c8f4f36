#pragma once

// A validation view of a tiny data type, configured by the test: only what a test puts in exists.
// Names are unique field names or container paths; unknown ones fail as the interface says.

#include <boost/any.hpp>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaFeld.h"

namespace vindelrules_39_0::fakes {

/// A format that publishes a kind and keyed properties and checks nothing.
class FakeFormat : public IFormatDefinition {
public:
    explicit FakeFormat(std::int32_t art, std::map<std::string, boost::any> werte = {})
        : art_(art), werte_(std::move(werte)) {}

    std::int32_t pruefe(FormatCheckContext&, const IMetaDataValidierung*) const override { return PRUEFUNG_GUELTIG; }
    const boost::any& getWert(const std::string& key) const override {
        const auto found = werte_.find(key);
        return found == werte_.end() ? leer_ : found->second;
    }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return {};
    }
    std::int32_t getFormatArt() const override { return art_; }
    std::string konvertiere(const std::string& wert, const Darstellung&, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override { return a.compare(b); }

private:
    std::int32_t art_;
    std::map<std::string, boost::any> werte_;
    boost::any leer_;
};

/// A field meta object that answers keyed values from a map.
class FakeMetaFeld : public IMetaFeld {
public:
    FakeMetaFeld(std::string name, std::map<std::string, boost::any> werte)
        : name_(std::move(name)), werte_(std::move(werte)) {
        for (const auto& [key, wert] : werte_) schluessel_.insert(key);
    }

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override {
        const auto found = werte_.find(key);
        return found == werte_.end() ? leer_ : found->second;
    }
    const std::string& ermittleSbKzText(const Indices&, const std::string&) const override { return leerText_; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return getWert(key);
    }
    const std::string& ermittleSbKz(const Indices&, const std::string&) const override { return leerText_; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string name_;
    std::map<std::string, boost::any> werte_;
    std::set<std::string> schluessel_;
    boost::any leer_;
    std::string leerText_;
};

struct FakeFeld {
    std::string pfad{};  ///< the meta path, "/Form/Group/Field"
    Indices maxIndices{};
    std::int32_t maxUsb = NUMBER_NONE;
    bool indexField = false;
    bool explicitlyMandatory = false;
    const IFormatDefinition* format = nullptr;
};

struct FakeContainer {
    Indices maxIndices{};
    std::vector<const IMetaFeld*> indexFields{};
};

class FakeMetaDaten : public IMetaDataValidierung {
public:
    std::map<std::string, FakeFeld> felder;          ///< by unique name
    std::map<std::string, FakeContainer> container;  ///< by path
    std::vector<std::string> usbIndexFeldnamen;
    std::string anwendung = "Testanwendung";
    std::string datenart = "TestDatenart";
    std::string vz = "2021";
    std::string appVersion = "1.0";
    std::string version = "3";
    bool vzBasiert = true;
    bool indexFieldsVorhanden = false;
    char dezimaltrenner = ',';

    void setErlaubteZeichen(const ErlaubteZeichen& zeichen) override { zeichen_ = zeichen; }
    const ErlaubteZeichen& getErlaubteZeichen() const override { return zeichen_; }
    const std::vector<std::string>& getUSBIndexFeldnamen() const override { return usbIndexFeldnamen; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return vzDatum_; }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool istVZbasiert() const override { return vzBasiert; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return appVersion; }
    const std::string& getVersion() const override { return version; }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    std::int32_t getVZJahr() const override { return 2021; }

    const std::string& getPfadName(const std::string& name) const override {
        if (const auto found = felder.find(name); found != felder.end()) return found->second.pfad;
        if (const auto found = container.find(name); found != container.end()) return found->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    const std::string& getFeldname(const std::string& x) const override {
        if (const auto found = felder.find(x); found != felder.end()) return found->first;
        for (const auto& [name, feld] : felder) {
            if (feld.pfad == x) return name;
        }
        if (const auto found = container.find(x); found != container.end()) return found->first;
        throw std::invalid_argument("Feld <" + x + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& x) const override {
        if (felder.contains(x)) return true;
        for (const auto& entry : felder) {
            if (entry.second.pfad == x) return true;
        }
        return false;
    }
    bool istContainer(const std::string& x) const override { return container.contains(x); }
    const Indices& getMaxIndicesFeld(const IMetaFeld& feld) const override { return feld_(feld.getName()).maxIndices; }
    const Indices& getMaxIndicesFeldname(const std::string& name) const override { return feld_(name).maxIndices; }
    const Indices& getMaxIndicesContainer(const std::string& pfad) const override {
        return container_(pfad).maxIndices;
    }
    std::int32_t getValidierung(const std::string&) const override { return 0; }
    bool istLomp() const override { return false; }
    bool istEindeutigerName(const std::string& name) const override { return felder.contains(name); }
    bool istFeldnamenEindeutig() const override { return false; }
    const std::vector<const IMetaFeld*>& getIndexFields(const std::string& pfad) const override {
        return container_(pfad).indexFields;
    }
    bool istIndexField(const std::string& name) const override {
        const auto found = felder.find(name);
        return found != felder.end() && found->second.indexField;
    }
    bool hatIndexFields() const override { return indexFieldsVorhanden; }
    const std::set<const RtInternalIdentifier*>& getReferenzierteFelder(const std::string&) const override {
        return referenziert_;
    }
    bool istExplicitlyMandatory(const std::string& x) const override { return feld_(x).explicitlyMandatory; }
    const IMetaFeld& getMetaFeld(const std::string& x) const override {
        throw std::invalid_argument("The set of fields does not contain <" + x + ">.");
    }
    std::set<std::string> getFeldnamen(const std::string&) const override { return {}; }
    std::set<std::string> getUnterContainer(const std::string&) const override { return {}; }
    std::set<std::string> getFelderDesContainers(const std::string&) const override { return {}; }
    std::int32_t getMaxUSB(const std::string& name) const override {
        const auto found = felder.find(name);
        return found == felder.end() ? NUMBER_NONE : found->second.maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto found = felder.find(name);
        return found == felder.end() ? nullptr : found->second.format;
    }
    std::int32_t getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sortInfo_; }

private:
    const FakeFeld& feld_(const std::string& name) const {
        const auto found = felder.find(name);
        if (found == felder.end()) throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return found->second;
    }
    const FakeContainer& container_(const std::string& pfad) const {
        const auto found = container.find(pfad);
        if (found == container.end()) {
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        }
        return found->second;
    }

    ErlaubteZeichen zeichen_;
    boost::posix_time::ptime vzDatum_;
    std::set<const RtInternalIdentifier*> referenziert_;
    SortInfo sortInfo_;
};

}  // namespace vindelrules_39_0::fakes
