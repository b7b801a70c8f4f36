#pragma once

#include <memory>
#include <string>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

/// The identifier of a payload value: the element path ("/" before each element name) and one occurrence
/// index per path part, counted from 1. It has no number: `getNumber` is always NUMBER_NONE.
class QXMLIdentifierImpl : public IIdentifier {
public:
    QXMLIdentifierImpl(std::string name, Indices indices);
    /// Takes the name and the indices of any identifier.
    explicit QXMLIdentifierImpl(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getNumber() const override { return NUMBER_NONE; }
    std::unique_ptr<IIdentifier> clone() const override;

    /// Equal names, index vectors and numbers.
    friend bool operator==(const QXMLIdentifierImpl& a, const QXMLIdentifierImpl& b);
    /// By name; for equal names by the indices over their common length, the first smaller one first; then
    /// by number. Two identifiers of one name whose indices differ only in length are thus equivalent, so
    /// this is a strict weak order only among identifiers of equal index count, as within one payload.
    friend bool operator<(const QXMLIdentifierImpl& a, const QXMLIdentifierImpl& b);

private:
    std::string name_;
    Indices indices_;
};

}  // namespace vindelrules_39_0
