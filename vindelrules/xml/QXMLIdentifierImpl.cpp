/*
 * Implements copying, equality and ordering of payload identifiers, which consist of a path and
 * its occurrence indices.
 */
#include "vindelrules/xml/QXMLIdentifierImpl.h"

#include <algorithm>
#include <cstddef>

namespace vindelrules_39_0 {

QXMLIdentifierImpl::QXMLIdentifierImpl(std::string name, Indices indices)
    : name_(std::move(name)), indices_(std::move(indices)) {}

// The other identifier's number is dropped.
QXMLIdentifierImpl::QXMLIdentifierImpl(const IIdentifier& other)
    : name_(other.getName()), indices_(other.getIndices()) {}

std::unique_ptr<IIdentifier> QXMLIdentifierImpl::clone() const {
    return std::make_unique<QXMLIdentifierImpl>(*this);
}

bool operator==(const QXMLIdentifierImpl& a, const QXMLIdentifierImpl& b) {
    return a.name_ == b.name_ && a.indices_ == b.indices_ && a.getNumber() == b.getNumber();
}

bool operator<(const QXMLIdentifierImpl& a, const QXMLIdentifierImpl& b) {
    if (a.name_ != b.name_) return a.name_ < b.name_;
    const auto gemeinsam = static_cast<std::ptrdiff_t>(std::min(a.indices_.size(), b.indices_.size()));
    const auto ende = a.indices_.begin() + gemeinsam;
    // Stopping at the common length keeps the scan inside both lists. For {1,2,1} and {1,3} it
    // stops at the second index, and 2 < 3 puts the first list in front.
    const auto [ia, ib] = std::mismatch(a.indices_.begin(), ende, b.indices_.begin());
    if (ia != ende) return *ia < *ib;
    return a.getNumber() < b.getNumber();
}

}  // namespace vindelrules_39_0
