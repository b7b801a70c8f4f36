#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace vindelrules_39_0 {

class IIdentifier;

/// Orders identifiers by value: path, then number, then indices; null first. Sets of identifiers use it so
/// that the order in which their fields reach a result never depends on where the objects happen to live.
struct IdentifierWertLess {
    bool operator()(const IIdentifier* a, const IIdentifier* b) const;
};

/// Fields involved in one result, borrowed from the reporter for the duration of the call.
using IdentifierSet = std::set<const IIdentifier*, IdentifierWertLess>;

/// Category of a reported error or hint.
inline constexpr std::int32_t ART_AUSLASSUNGSFEHLER = 0;  ///< an omission: a value is missing
inline constexpr std::int32_t ART_WERTFEHLER = 1;         ///< a value is wrong; the formal check always reports this

/// Rule name under which the formal check reports.
inline constexpr char REGELNAME_FORMALE_PRUEFUNG[] = "formalePruefung";

/// The sink of one validation run's errors and hints.
/// Every argument is borrowed for the duration of the call: an implementation that keeps an identifier
/// keeps a copy. The formal check reports its field in `felder1` and leaves the other two sets empty.
/// The int results of `hinweis` and `fehler` are the implementation's own; the runtime ignores them.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    /// Reports a hint. `id` is the formal-error key or the rule's message id, `feld` the field that the
    /// result belongs to, `art` the category.
    virtual int hinweis(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                        const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                        const IdentifierSet& felder2, const IdentifierSet& felder3) = 0;

    /// Reports an error; arguments as for `hinweis`.
    virtual int fehler(const std::string& regelName, const std::string& id, const IIdentifier* feld,
                       const std::string& text, std::int32_t art, const IdentifierSet& felder1,
                       const IdentifierSet& felder2, const IdentifierSet& felder3) = 0;

    /// The number of errors reported so far with that category; the gate between formal check and rules
    /// reads it for ART_WERTFEHLER.
    virtual int anzahl(std::int32_t art) const = 0;
};

}  // namespace vindelrules_39_0
