#pragma once

#include <map>
#include <string>

namespace tavo::print2 {

/// A set of named text variables that the print engine hands to a fixation: its input variables, taken from
/// the template, and its export variables, which the fixation fills for the template to read.
class SimplyTypedMap {
public:
    /// The value of a variable into `value`; false, and `value` untouched, when it is not set.
    bool getStringVariable(const std::string& name, std::string& value) const {
        const auto entry = variables_.find(name);
        if (entry == variables_.end()) return false;
        value = entry->second;
        return true;
    }
    /// Sets a variable, replacing an earlier value.
    void setStringVariable(const std::string& name, const std::string& value) { variables_[name] = value; }

    /// Every variable, ordered by name.
    const std::map<std::string, std::string>& entries() const { return variables_; }

private:
    std::map<std::string, std::string> variables_;
};

}  // namespace tavo::print2
