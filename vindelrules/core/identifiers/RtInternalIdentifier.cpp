/*
 * Implements the identifier value, its key operations and its wildcard matching. equals, less and
 * hash leave out the text and must keep agreeing on the fields they use, since ordered and hashed
 * containers both depend on them. covers, matches and completeFrom instead read INDEX_ANY as a
 * wildcard and do not compare specs. For the key operations INDEX_ANY is a value like any other,
 * so a pattern is a different key from the identifiers it names.
 */
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

#include <boost/functional/hash.hpp>
#include <stdexcept>
#include <utility>

#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t number)
    : number_(number), indices_(std::move(indices)), name_(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t number, std::string text,
                                           SemanticIndexSpec spec)
    : number_(number),
      indices_(std::move(indices)),
      name_(std::move(name)),
      spec_(std::move(spec)),
      text_(std::move(text)) {}

RtInternalIdentifier RtInternalIdentifier::fromTuple(std::string name, const Indices& tuple, std::string text,
                                                     SemanticIndexSpec spec) {
    // Must come before the next statement, because front() and begin() + 1 are undefined on an
    // empty tuple.
    if (tuple.empty()) throw std::out_of_range("RtInternalIdentifier::fromTuple: the tuple has no number");
    // The tuple {4, 1, 2} gives number 4 and indices {1, 2}; {4} gives number 4 and no indices.
    return RtInternalIdentifier(std::move(name), Indices(tuple.begin() + 1, tuple.end()), tuple.front(),
                                std::move(text), std::move(spec));
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
    return std::make_unique<RtInternalIdentifier>(*this);
}

RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t level, std::int32_t value) const {
    // The spec takes part in equality, so dropping it lets the copy equal a plain identifier with
    // the same name, number and indices. The text is carried over.
    RtInternalIdentifier copy(name_, indices_, number_, text_, SemanticIndexSpec());
    copy.indices_.at(level) = value;
    return copy;
}

bool RtInternalIdentifier::equals(const RtInternalIdentifier& other) const {
    return name_ == other.name_ && indices_.size() == other.indices_.size() && number_ == other.number_ &&
           indices_ == other.indices_ && spec_.equals(other.spec_);
}

bool RtInternalIdentifier::less(const RtInternalIdentifier& other) const {
    // Length decides before any letter is read, so /B sorts before /A/C and a walk over an ordered
    // container is not alphabetical. Names of equal length are compared only after the number and
    // indices tie.
    if (name_.size() != other.name_.size()) return name_.size() < other.name_.size();
    if (indices_.size() != other.indices_.size()) return indices_.size() < other.indices_.size();
    if (number_ != other.number_) return number_ < other.number_;
    if (indices_ != other.indices_) return indices_ < other.indices_;
    if (const int byName = name_.compare(other.name_); byName != 0) return byName < 0;
    return spec_.less(other.spec_);
}

std::size_t RtInternalIdentifier::hash() const {
    // The standard hash reads a name by words where boost's combines it byte by byte; names are long paths
    // and every lookup of a value hashes one. The rest is mixed into it in one pass, and the empty spec of
    // nearly every identifier adds nothing.
    std::size_t seed = std::hash<std::string>()(name_);
    boost::hash_combine(seed, number_);
    for (const std::int32_t index : indices_) boost::hash_combine(seed, index);
    if (!spec_.isEmpty()) boost::hash_combine(seed, spec_.hash());
    return seed;
}

bool RtInternalIdentifier::covers(const RtInternalIdentifier& other) const {
    // Wildcards count on this side only: {1, INDEX_ANY} covers {1, 5}, but {1, 5} does not cover
    // {1, INDEX_ANY}.
    if (number_ != INDEX_ANY && number_ != other.number_) return false;
    if (name_ != other.name_ || indices_.size() != other.indices_.size()) return false;
    for (std::size_t level = 0; level < indices_.size(); ++level) {
        if (indices_[level] != INDEX_ANY && indices_[level] != other.indices_[level]) return false;
    }
    return true;
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& other, const IMetaDataValidierung& meta) const {
    if (name_ != other.name_ || indices_.size() != other.indices_.size()) return false;
    if (number_ != INDEX_ANY && number_ != other.number_) return false;
    for (std::size_t level = 0; level < indices_.size(); ++level) {
        const std::int32_t mine = indices_[level];
        const std::int32_t theirs = other.indices_[level];
        // Settles most levels without the meta data, which is asked only when a 1 here meets
        // INDEX_ANY there; an unknown name therefore goes unnoticed until such a level occurs.
        if (mine == INDEX_ANY || mine == theirs) continue;
        // A level that cannot repeat has only instance 1, so "any instance" there names the same one.
        if (mine == 1 && theirs == INDEX_ANY && meta.getMaxIndicesFeldname(name_).at(level) == 1) continue;
        return false;
    }
    return true;
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::completeFrom(const RtInternalIdentifier& other) const {
    // Extra indices of the other are ignored and its name is not compared: {1, INDEX_ANY}
    // completed from {1, 3, 2} gives {1, 3}.
    if (other.indices_.size() < indices_.size()) return std::nullopt;
    // Takes the other's value where this one is a wildcard; refuses a contradiction anywhere else.
    const auto take = [](std::int32_t mine, std::int32_t theirs, std::int32_t& out) {
        out = mine;
        // A wildcard on the other side never contradicts, so the own value stays; when both sides
        // are wildcards the result still holds INDEX_ANY.
        if (mine == theirs || theirs == INDEX_ANY) return true;
        if (mine != INDEX_ANY) return false;
        out = theirs;
        return true;
    };
    std::int32_t number = number_;
    if (!take(number_, other.number_, number)) return std::nullopt;
    Indices indices(indices_.size());
    for (std::size_t level = 0; level < indices_.size(); ++level) {
        // One refused level discards the whole result: {2, INDEX_ANY} against {3, 1} fails at
        // level 0 and gives nothing.
        if (!take(indices_[level], other.indices_[level], indices[level])) return std::nullopt;
    }
    return RtInternalIdentifier(name_, std::move(indices), number, text_, spec_);
}

}  // namespace vindelrules_39_0
