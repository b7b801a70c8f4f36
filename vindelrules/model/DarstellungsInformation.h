#pragma once

#include <map>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

/// A caller's display notation as key/value texts: the decimal separator, yes and no texts, the date layout,
/// whether tax numbers and enumerations come in display form. The qualifier may name a field; the empty
/// qualifier applies to all fields. The runtime reads only entries of the empty qualifier and turns them
/// into its processed view `Darstellung`, which checks them for consistency.
class DarstellungsInformation {
public:
    /// (key, qualifier) to value.
    using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

    /// The text that `get` answers for an absent entry.
    static constexpr char NICHT_GESETZT[] = "null";

    /// The value of (key, qualifier), or "null" when there is none. An entry whose value is "null"
    /// therefore reads as absent; `enthaelt` tells them apart.
    const std::string& get(const std::string& key, const std::string& qualifier = "") const;

    /// Whether an entry of (key, qualifier) exists.
    bool enthaelt(const std::string& key, const std::string& qualifier = "") const;

    /// Stores the value, replacing an earlier one of the same pair.
    /// Throws std::runtime_error for an empty key and leaves the entries unchanged.
    void set(const std::string& key, const std::string& qualifier, const std::string& value);
    void set(const std::string& key, const std::string& value) { set(key, "", value); }

    bool istLeer() const noexcept { return eintraege_.empty(); }
    const Eintraege& getEintraege() const noexcept { return eintraege_; }

    bool operator==(const DarstellungsInformation&) const = default;

private:
    Eintraege eintraege_;
};

}  // namespace vindelrules_39_0
