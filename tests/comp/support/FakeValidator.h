/*
 * Replaces the rule engine with a scripted run: both check methods first note their arguments in
 * `calls` and then let `run` write results into the caller's sink. A test sets `run`, `meta` and
 * `properties` beforehand and inspects `calls` afterwards.
 */
#pragma once

#include <algorithm>
#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/comp/support/FakeMeta.h"
#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/core/ValidierungsModus.h"

namespace tavo::fakes {

/// What the validator saw of one call.
struct ValidatorCall {
    std::string art;  ///< "checkAll" or "check"
    std::int32_t regelart = -1;
    boost::posix_time::ptime jetzt;
    bool mitDefdaten = false;
    // Stays empty for "checkAll", which has no set of changed fields.
    std::vector<std::string> geaenderteFelder;  ///< path and indices of each changed field, sorted
    std::size_t bedingungen = 0;
};

/// A validator over a fake meta model whose run a test writes: `run` reports into the sink (or throws).
class FakeValidator : public vr::IVRValidator {
public:
    using Run = std::function<void(vr::IErgebnis&)>;

    void checkAll(const vr::IDaten*, const vr::ApplikationsBedingungen& bedingungen, vr::IErgebnis* ergebnis,
                  const vr::ValidierungsModus& modus, const vr::ILogger*) const override {
        // Recorded before the run, so the call is kept even when `run` throws.
        record("checkAll", {}, bedingungen, modus);
        // Without a `run` the sink stays untouched, which looks like a check with no findings.
        // With one, the sink pointer is dereferenced and must not be null.
        if (run) run(*ergebnis);
    }
    void check(const vr::IDaten*, const vr::IdentifierSet& geaendert, const vr::ApplikationsBedingungen& bedingungen,
               vr::IErgebnis* ergebnis, const vr::ValidierungsModus& modus, const vr::ILogger*) const override {
        record("check", geaendert, bedingungen, modus);
        if (run) run(*ergebnis);
    }
    const vr::IMetaDatenartVZApp* getMeta() const override { return &meta; }
    boost::any getProperty(const std::string& key) const override {
        const auto entry = properties.find(key);
        return entry == properties.end() ? boost::any() : entry->second;
    }

    FakeMeta meta;
    std::map<std::string, boost::any> properties;
    Run run;
    // Mutable because the interface's check methods are const but still have to record.
    mutable std::vector<ValidatorCall> calls;

private:
    void record(const std::string& art, const vr::IdentifierSet& geaendert,
                const vr::ApplikationsBedingungen& bedingungen, const vr::ValidierungsModus& modus) const {
        // The values are matched to the members by position, so reordering ValidatorCall means
        // reordering this list too.
        ValidatorCall call{
            art, modus.getRegelart(), modus.getAktuellesDatumFuerTest(), modus.getDefdatenSteuernummer() != nullptr,
            {},  bedingungen.size()};
        for (const vr::IIdentifier* id : geaendert) {
            std::string text = id->getName();
            // A field "Kz81" with the indices 1 and 2 becomes "Kz81,1,2"; without indices just the
            // name remains.
            for (const std::int32_t index : id->getIndices()) text += "," + std::to_string(index);
            call.geaenderteFelder.push_back(text);
        }
        // Sorting makes the expected list independent of the order in which the set yields its
        // pointers.
        std::sort(call.geaenderteFelder.begin(), call.geaenderteFelder.end());
        calls.push_back(call);
    }
};

}  // namespace tavo::fakes
