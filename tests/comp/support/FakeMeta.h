/*
 * Keeps a small meta model in memory so that code under test can query it through the vr
 * interfaces. A test registers fields and containers by path with feld() and container(), which
 * create an object on first use and give the same one back later. Lookups arrive through
 * getWertParams, which answers with raw interface pointers into objects that FakeMeta owns, so
 * these pointers and the registered references must not outlive it. The data type, its fields and
 * its containers each hold their values in a FakeWerte.
 */
#pragma once

#include <boost/any.hpp>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "vindelrules/model/IMetaContainer.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/MetaKeys.h"

namespace tavo::fakes {

namespace vr = vindelrules_39_0;

/// The keyed values of one fake meta object; a key without value answers the empty value.
class FakeWerte {
public:
    // The result is a reference, so a missing key needs an object that outlives the call; the
    // static empty value serves every miss. A reference to a found value stays valid until that
    // entry is erased, and it shows later changes made through `werte`.
    const boost::any& wert(const std::string& key) const {
        static const boost::any kEmpty;
        const auto entry = werte.find(key);
        return entry == werte.end() ? kEmpty : entry->second;
    }
    std::map<std::string, boost::any> werte;
};

class FakeMetaFeld : public vr::IMetaFeld {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> kNone;
        return kNone;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.wert(key); }
    const std::string& ermittleSbKzText(const vr::Indices&, const std::string&) const override { return name; }
    // The parameters have no influence: a field answers the same value as getWert, but as a copy.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return getWert(key);
    }
    const std::string& ermittleSbKz(const vr::Indices&, const std::string&) const override { return name; }
    std::string konvertiere(const std::string& wert, const vr::DarstellungsInformation*, bool,
                            const vr::IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::string name;
    FakeWerte werte;
};

class FakeMetaContainer : public vr::IMetaContainer {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> kNone;
        return kNone;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.wert(key); }

    std::string name;
    FakeWerte werte;
};

/// A small meta model: fields and containers found by path (fields also by name), values of the data type
/// by key. A path in `fehlerhaft` makes every lookup of it throw std::runtime_error "kaputt".
class FakeMeta : public vr::IMetaDatenartVZApp {
public:
    /// Adds a field of that path; its "Name" is the last path part, its "PfadName" the path.
    FakeMetaFeld& feld(const std::string& pfad) {
        // operator[] inserts a null pointer for a new path, which the check below fills. A second
        // call with the same path skips the setup, so values a test has changed in between are
        // kept.
        auto& feld = felder[pfad];
        if (!feld) {
            feld = std::make_unique<FakeMetaFeld>();
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes
            // the name. For "/A/Kz81" the last slash is at 2 and substr(3) gives "Kz81".
            feld->name = pfad.substr(pfad.rfind('/') + 1);
            feld->werte.werte[vr::KEY_Name] = feld->name;
            feld->werte.werte[vr::KEY_PfadName] = pfad;
        }
        return *feld;
    }
    /// Adds a container of that path with "PfadName".
    FakeMetaContainer& container(const std::string& pfad) {
        auto& container = container_[pfad];
        if (!container) {
            container = std::make_unique<FakeMetaContainer>();
            container->name = pfad;
            container->werte.werte[vr::KEY_PfadName] = pfad;
        }
        return *container;
    }

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> kNone;
        return kNone;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.wert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        // The first parameter is read before the key is looked at, so every key needs one. An
        // empty vector throws std::out_of_range, and a value that is not a std::string, such as a
        // string literal, throws boost::bad_any_cast.
        const std::string& pfad = boost::any_cast<const std::string&>(parameter.at(0));
        if (fehlerhaft.contains(pfad)) throw std::runtime_error("kaputt");
        if (key == vr::KEY_MetaFeld) {
            // The map is walked in path order and the first match wins: with "/A/Kz81" and
            // "/B/Kz81" the name "Kz81" finds the former. The cast matters because boost::any
            // matches the exact type, so a caller asking for the interface pointer would not get a
            // FakeMetaFeld pointer.
            for (const auto& [feldPfad, feld] : felder)
                if (feldPfad == pfad || feld->name == pfad) return static_cast<const vr::IMetaFeld*>(feld.get());
            return {};
        }
        if (key == vr::KEY_MetaContainer) {
            // Containers are found by their full path only; an unknown one answers an empty any,
            // not a null pointer.
            const auto entry = container_.find(pfad);
            if (entry == container_.end()) return {};
            return static_cast<const vr::IMetaContainer*>(entry->second.get());
        }
        return getWert(key);
    }

    std::string name = "Test";
    FakeWerte werte;
    // Compared with the lookup text as it is passed in: a field listed here by its path can still
    // be found by its name.
    std::set<std::string> fehlerhaft;

private:
    std::map<std::string, std::unique_ptr<FakeMetaFeld>> felder;
    std::map<std::string, std::unique_ptr<FakeMetaContainer>> container_;
};

}  // namespace tavo::fakes
