/*
 * Stands in for a rule validator: both check calls return without touching data or result, while
 * meta model and properties come from two public members that a test fills before it hands the
 * object on. Since getMeta gives the address of such a member, its pointer lives no longer than
 * the fake itself.
 */
#pragma once

#include <boost/any.hpp>
#include <map>
#include <string>

#include "tests/comp/support/FakeMeta.h"
#include "vindelrules/core/IVRValidator.h"

namespace tavo::qor2::testing {

/// A validator that runs no rule: a fake meta model and properties from a map.
class FakeValidator : public vindelrules_39_0::IVRValidator {
public:
    void checkAll(const vindelrules_39_0::IDaten*, const vindelrules_39_0::ApplikationsBedingungen&,
                  vindelrules_39_0::IErgebnis*, const vindelrules_39_0::ValidierungsModus&,
                  const vindelrules_39_0::ILogger*) const override {}
    void check(const vindelrules_39_0::IDaten*, const vindelrules_39_0::IdentifierSet&,
               const vindelrules_39_0::ApplikationsBedingungen&, vindelrules_39_0::IErgebnis*,
               const vindelrules_39_0::ValidierungsModus&, const vindelrules_39_0::ILogger*) const override {}
    const vindelrules_39_0::IMetaDatenartVZApp* getMeta() const override { return &meta; }
    boost::any getProperty(const std::string& key) const override {
        // A key missing from the map gives an empty any, not an exception.
        const auto entry = properties.find(key);
        return entry == properties.end() ? boost::any() : entry->second;
    }

    fakes::FakeMeta meta;
    std::map<std::string, boost::any> properties;
};

}  // namespace tavo::qor2::testing
