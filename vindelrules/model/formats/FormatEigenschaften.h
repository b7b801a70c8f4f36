#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace vindelrules_39_0 {

/// The empty value that a format answers for a key it does not publish.
const boost::any& leererFormatWert();

/// The published properties of one format by key, filled at construction. Lookups of keys that were never
/// set, or set to the empty value, give `leererFormatWert`.
class FormatEigenschaften {
public:
    void setze(const std::string& key, boost::any wert) { werte_[key] = std::move(wert); }
    void setzeText(const std::string& key, const std::string& wert) { setze(key, wert); }
    void setzeZahl(const std::string& key, std::int32_t wert) { setze(key, wert); }
    void setzeSchalter(const std::string& key, bool wert) { setze(key, wert); }

    const boost::any& get(const std::string& key) const;

private:
    std::map<std::string, boost::any> werte_;
};

}  // namespace vindelrules_39_0
