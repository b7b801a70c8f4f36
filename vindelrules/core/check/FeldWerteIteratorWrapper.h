#pragma once

#include <memory>

#include "vindelrules/model/IDaten.h"

namespace vindelrules_39_0 {

class IIdentifier;
class ILogger;

/// The formal check's walk over a data set: the data set's iterator, with trace lines of its steps and a
/// reported failure when it is read past its end.
class FeldWerteIteratorWrapper {
public:
    /// Takes the iterator over; the logger (may be null) is borrowed.
    FeldWerteIteratorWrapper(const ILogger* logger, std::unique_ptr<IDatenIterator> iterator);
    virtual ~FeldWerteIteratorWrapper() = default;

    bool hasNext() const;
    /// The current identifier, owned by the data set. Throws std::runtime_error, logged at error level, when
    /// the iterator has no current element.
    const IIdentifier* current() const;
    /// The current value.
    std::string wert() const;
    void next();

private:
    const ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
    bool trace_;
};

}  // namespace vindelrules_39_0
