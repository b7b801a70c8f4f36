#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "vindelrules/model/IMetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

namespace tavo_ustva_2021 {

/// The meta model of UStVA 2021 as the rest of the system receives it: the model built from the rule set's
/// tables, completed with its payload reader and writer, its (empty) local mandatory-field rules and the
/// characters that values may hold. One instance per process, read only once built.
class Meta_tavo_ustva_2021 : public vindelrules_39_0::IMetaDatenartVZApp {
public:
    /// The process-wide model, built on the first call; concurrent first callers wait for it. A failed
    /// build leaves no instance, and the next call tries again.
    static Meta_tavo_ustva_2021& instance();

    /// The rule set's property of a key, from its constants, without building the model. Throws
    /// std::runtime_error "Der Schlüssel wird nicht unterstützt!" for any other key.
    static boost::any getProperty(const std::string& key);

    const std::set<std::string>& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(const std::string& key) const override { return model_.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        return model_.getWertParams(key, parameter);
    }

    /// The model with its typed accessors.
    const vindelrules_39_0::MetaDatenartVZApp& getModel() const noexcept { return model_; }

private:
    Meta_tavo_ustva_2021();

    vindelrules_39_0::MetaDatenartVZApp model_;
};

}  // namespace tavo_ustva_2021
