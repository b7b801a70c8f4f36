/*
 * Holds a tagged value in which kind_ tells whether the text, the identifier or neither carries
 * the meaning. An RtInternalIdentifier itself contains a spec, so the identifier sits behind an
 * owning pointer, and copying, comparing and hashing recurse through it. Both assignments build a
 * temporary and swap it in.
 */
#include "vindelrules/core/identifiers/SemanticIndexSpec.h"

#include <boost/functional/hash.hpp>
#include <utility>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

SemanticIndexSpec::SemanticIndexSpec(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(Kind::Identifier), identifier_(std::make_unique<RtInternalIdentifier>(identifier)) {}

// Copies the identifier itself, not the pointer, so each spec owns its own.
SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind_(other.kind_),
      identifier_(other.identifier_ ? std::make_unique<RtInternalIdentifier>(*other.identifier_) : nullptr),
      text_(other.text_) {}

// Resetting the source's kind keeps it from claiming to be an identifier spec whose pointer is
// gone.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::None)),
      identifier_(std::move(other.identifier_)),
      text_(std::move(other.text_)) {}

SemanticIndexSpec& SemanticIndexSpec::operator=(const SemanticIndexSpec& other) {
    // The copy is finished before anything here changes, so a failed allocation leaves the old
    // value intact.
    if (this != &other) SemanticIndexSpec(other).swap(*this);
    return *this;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec&& other) noexcept {
    // The old value dies with the temporary; a self-move gets its content back through the swap.
    SemanticIndexSpec(std::move(other)).swap(*this);
    return *this;
}

SemanticIndexSpec::SemanticIndexSpec() noexcept = default;
// Defaulted here because destroying the unique_ptr needs the complete RtInternalIdentifier, which
// the header only declares.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(kind_, other.kind_);
    identifier_.swap(other.identifier_);
    text_.swap(other.text_);
}

bool SemanticIndexSpec::equals(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) return false;
    if ((identifier_ == nullptr) != (other.identifier_ == nullptr)) return false;
    if (identifier_ && !identifier_->equals(*other.identifier_)) return false;
    return text_ == other.text_;
}

bool SemanticIndexSpec::less(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (identifier_ && other.identifier_) {
        // Asking in both directions detects equal identifiers, and only then does the text decide.
        if (identifier_->less(*other.identifier_)) return true;
        if (other.identifier_->less(*identifier_)) return false;
    } else if ((identifier_ == nullptr) != (other.identifier_ == nullptr)) {
        return identifier_ == nullptr;
    }
    return text_ < other.text_;
}

std::size_t SemanticIndexSpec::hash() const {
    if (kind_ == Kind::Text) return boost::hash<std::string>()(text_);
    if (kind_ == Kind::None || !identifier_) return 0;
    return identifier_->hash();
}

}  // namespace vindelrules_39_0
