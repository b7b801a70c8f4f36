/*
 * Builds, clones, compares and orders a plain identifier value. Conversion from another
 * IIdentifier reads only its getters, so any implementation can be the source. equals and less
 * look at the same three fields, so two identifiers are equal exactly when neither is less, as
 * ordered containers expect.
 */
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"

#include <utility>

namespace vindelrules_39_0 {

RtExternalIdentifier::RtExternalIdentifier(std::string name, Indices indices, std::int32_t number)
    : number_(number), indices_(std::move(indices)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : number_(other.getNumber()), indices_(other.getIndices()), name_(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::int32_t first, std::int32_t second,
                                           std::int32_t number)
    : number_(number), indices_{first, second}, name_(std::move(name)) {}

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

bool RtExternalIdentifier::equals(const RtExternalIdentifier& other) const {
    return name_ == other.name_ && indices_.size() == other.indices_.size() && number_ == other.number_ &&
           indices_ == other.indices_;
}

bool RtExternalIdentifier::less(const RtExternalIdentifier& other) const {
    if (const int byName = name_.compare(other.name_); byName != 0) return byName < 0;
    // The number outranks the indices: under one name, number 1 with {9} sorts before number 2
    // with {1}.
    if (number_ != other.number_) return number_ < other.number_;
    return indices_ < other.indices_;
}

}  // namespace vindelrules_39_0
