#pragma once

#include <boost/any.hpp>
#include <memory>
#include <mutex>
#include <string>

#include "vindelrules/core/IVRValidator.h"

namespace vindelrules_39_0 {
class IMetaDataValidierung;
}

namespace tavo_ustva_2021 {

class Meta_tavo_ustva_2021;
class R_tavo_ustva_2021;

/// The validator of UStVA 2021: the formal check of a payload against the formats of its fields, then the
/// plausibility rules. It builds its meta model and rule set on the first check or `getMeta`, once, while
/// concurrent first callers wait; afterwards it is only read, and every check keeps its state on its own
/// stack, so any number of threads may check at once.
///
/// With debug output enabled, a check records its call and results and writes them as a test case to the
/// debug log when it ends, also when it fails. A failure of a check is logged at error level (when enabled)
/// and rethrown; entries reported before it stay in the sink.
class VRValidator_tavo_ustva_2021 : public vindelrules_39_0::IVRValidator {
public:
    VRValidator_tavo_ustva_2021();
    ~VRValidator_tavo_ustva_2021() override;
    VRValidator_tavo_ustva_2021(const VRValidator_tavo_ustva_2021&) = delete;
    VRValidator_tavo_ustva_2021& operator=(const VRValidator_tavo_ustva_2021&) = delete;

    void checkAll(const vindelrules_39_0::IDaten* daten,
                  const vindelrules_39_0::ApplikationsBedingungen& applikationsbedingungen,
                  vindelrules_39_0::IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& modus,
                  const vindelrules_39_0::ILogger* logger) const override;
    void check(const vindelrules_39_0::IDaten* daten, const vindelrules_39_0::IdentifierSet& geaenderteFelder,
               const vindelrules_39_0::ApplikationsBedingungen& applikationsbedingungen,
               vindelrules_39_0::IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& modus,
               const vindelrules_39_0::ILogger* logger) const override;
    const vindelrules_39_0::IMetaDatenartVZApp* getMeta() const override;
    /// The rule set's property of that key, without building anything. Throws std::runtime_error
    /// "Der Schlüssel wird nicht unterstützt!" for a key that the rule set does not have.
    boost::any getProperty(const std::string& key) const override;

private:
    void initialisiere() const;

    mutable std::once_flag initialisiert_;
    mutable const Meta_tavo_ustva_2021* meta_ = nullptr;
    mutable const vindelrules_39_0::IMetaDataValidierung* sicht_ = nullptr;
    mutable std::unique_ptr<R_tavo_ustva_2021> regelsatz_;
};

}  // namespace tavo_ustva_2021
