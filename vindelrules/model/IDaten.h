#pragma once

#include <memory>
#include <string>

namespace vindelrules_39_0 {

class IIdentifier;

/// A cursor over the entries of a data set, in the data set's key order. Loop: while `hasNext`, read
/// `getIdentifier` and `getWert`, then call `next`. Valid while its data set is not changed.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// The identifier of the current entry, owned by the data set.
    virtual const IIdentifier& getIdentifier() const = 0;

    /// A copy of the current entry's value.
    virtual std::string getWert() const = 0;
};

/// The values of one payload: field identifier to value text. The runtime borrows a data set as
/// `const IDaten*` for the length of a run.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// A copy of the value, or the empty text when the data set holds none for the identifier.
    virtual std::string getWert(const IIdentifier& feld) const = 0;

    /// The identifier's text: "/[" number "]" and each path part with its index in brackets; the number
    /// stays empty for NUMBER_NONE. An implementation may put a prefix of its own in front.
    virtual std::string toString(const IIdentifier& feld) const = 0;

    /// A new iterator positioned at the first entry.
    virtual std::unique_ptr<IDatenIterator> iterator() const = 0;

    /// Stores a value. Whether a value already stored under an equal identifier is kept or replaced is the
    /// implementation's to state; an implementation may refuse an identifier that it cannot store with
    /// std::invalid_argument.
    virtual void setWert(const IIdentifier& feld, std::string wert) = 0;
};

}  // namespace vindelrules_39_0
