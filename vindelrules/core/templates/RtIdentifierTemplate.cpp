/*
 * Holds the value semantics of templates: construction, copying, moving and ordering. On
 * construction a template decides whether its identifier depends on the loop state; if not, it is
 * instantiated once and shared by later copies. Moves and both assignments go through swap, so an
 * object changes hands as a whole. The semantic index is stored only when there is one, and the
 * getter supplies an empty one otherwise.
 */
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/templates/Instantiation.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"

namespace vindelrules_39_0 {

namespace {

// Kind None is stored as null, which spares copies of plain templates a heap object. The getter
// turns null back into kind None.
std::unique_ptr<SemanticIndexTemplate> copyOf(const SemanticIndexTemplate* semantic) {
    if (semantic == nullptr || semantic->isNone()) return nullptr;
    return std::make_unique<SemanticIndexTemplate>(*semantic);
}

bool anySpans(const std::vector<IndexBounds>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [](const IndexBounds& range) { return range.spans(); });
}

// Looking at the lower bound is enough, since dependsOnState treats ranges with differing bounds
// as dependent through isRepeatable.
bool takesFromState(const IndexBounds& range) {
    return range.from == INDEX_CURRENT || range.from == INDEX_SEMANTIC_LEVEL;
}

// Must cover whatever instantiate reads from the state. A case left out here would freeze a value
// taken from the empty state into the shared identifier.
bool dependsOnState(const RtIdentifierTemplate& identifierTemplate) {
    const std::vector<IndexBounds>& ranges = identifierTemplate.getIndexRanges();
    const SemanticIndexTemplate::Kind semantic = identifierTemplate.getSemanticIndexTemplate().getKind();
    // A semantic bound without a semantic index of its own names the instance by the state's text.
    const bool semanticBound = std::any_of(ranges.begin(), ranges.end(),
                                           [](const IndexBounds& range) { return range.from == INDEX_SEMANTIC; });
    return identifierTemplate.isRepeatable() || takesFromState(identifierTemplate.getIndexRange()) ||
           std::any_of(ranges.begin(), ranges.end(), takesFromState) ||
           semantic == SemanticIndexTemplate::Kind::Template ||
           (semanticBound && semantic == SemanticIndexTemplate::Kind::None);
}

}  // namespace

RtIdentifierTemplate::RtIdentifierTemplate() = default;

// repeatable_ is computed from the member indexRanges_, because the parameter has been moved from
// by then. This needs indexRanges_ and numberRange_ to be declared before repeatable_.
RtIdentifierTemplate::RtIdentifierTemplate(std::string name, IndexBounds numberRange,
                                           std::vector<IndexBounds> indexRanges, const SemanticIndexTemplate& semantic,
                                           std::string text, const IInstanceFilter* filter, bool relative)
    : name_(std::move(name)),
      numberRange_(numberRange),
      indexRanges_(std::move(indexRanges)),
      semantic_(copyOf(&semantic)),
      text_(std::move(text)),
      repeatable_(anySpans(indexRanges_) || numberRange_.spans()),
      filter_(filter),
      kind_(relative ? Kind::Relative : Kind::Absolute) {
    // Runs in the body because instantiate reads the finished members. The empty state suffices,
    // as no bound and no nested template asks for a level.
    if (!dependsOnState(*this)) fixed_ = std::make_shared<const RtInternalIdentifier>(instantiate(*this, {}));
}

// The semantic index is copied deeply, the fixed identifier is shared; sharing works because it is
// const and depends on nothing in the source object.
RtIdentifierTemplate::RtIdentifierTemplate(const RtIdentifierTemplate& other)
    : name_(other.name_),
      numberRange_(other.numberRange_),
      indexRanges_(other.indexRanges_),
      semantic_(copyOf(other.semantic_.get())),
      text_(other.text_),
      repeatable_(other.repeatable_),
      filter_(other.filter_),
      kind_(other.kind_),
      fixed_(other.fixed_) {}

// Swapping with a freshly made unset template leaves the source unset, not merely in some valid
// state.
RtIdentifierTemplate::RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept : RtIdentifierTemplate() {
    swap(other);
}

RtIdentifierTemplate& RtIdentifierTemplate::operator=(const RtIdentifierTemplate& other) {
    // The copy is made before anything changes, so an exception while copying leaves this template
    // as it was.
    if (this != &other) RtIdentifierTemplate(other).swap(*this);
    return *this;
}

RtIdentifierTemplate& RtIdentifierTemplate::operator=(RtIdentifierTemplate&& other) noexcept {
    // Moving a template onto itself keeps its content: the temporary takes it and the swap gives
    // it back.
    RtIdentifierTemplate(std::move(other)).swap(*this);
    return *this;
}

// Defined here, where SemanticIndexTemplate is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
RtIdentifierTemplate::~RtIdentifierTemplate() = default;

// A new member has to be added here as well, or moves and assignments would silently lose it.
void RtIdentifierTemplate::swap(RtIdentifierTemplate& other) noexcept {
    name_.swap(other.name_);
    std::swap(numberRange_, other.numberRange_);
    indexRanges_.swap(other.indexRanges_);
    semantic_.swap(other.semantic_);
    text_.swap(other.text_);
    std::swap(repeatable_, other.repeatable_);
    std::swap(filter_, other.filter_);
    std::swap(kind_, other.kind_);
    fixed_.swap(other.fixed_);
}

RtIdentifierTemplate RtIdentifierTemplate::fromIdentifier(const RtInternalIdentifier& identifier) {
    const std::int32_t number = identifier.getNumber();
    std::vector<IndexBounds> indexRanges;
    indexRanges.reserve(identifier.getIndices().size());
    // Both bounds are equal, so the template is not repeatable. An index of INDEX_SEMANTIC still
    // makes it depend on the state, because no semantic index is passed along.
    for (const std::int32_t index : identifier.getIndices()) indexRanges.push_back({index, index});
    const bool relative = !identifier.getName().starts_with('/');
    return RtIdentifierTemplate(identifier.getName(), {number, number}, std::move(indexRanges), SemanticIndexTemplate(),
                                identifier.getText(), nullptr, relative);
}

const IndexBounds& RtIdentifierTemplate::indexRangeAt(std::size_t i) const {
    if (i >= indexRanges_.size()) throw std::out_of_range("invalid vector<T> subscript");
    return indexRanges_[i];
}

const SemanticIndexTemplate& RtIdentifierTemplate::getSemanticIndexTemplate() const noexcept {
    // One shared object for templates without a semantic index, so that a reference can be
    // returned; it outlives the template.
    static const SemanticIndexTemplate kNone;
    return semantic_ ? *semantic_ : kNone;
}

// Since the filter is left out, two templates that differ only in it are equivalent, and an
// ordered set would keep just the first.
bool RtIdentifierTemplate::less(const RtIdentifierTemplate& other) const {
    if (const int byName = name_.compare(other.name_); byName != 0) return byName < 0;
    if (numberRange_ != other.numberRange_) return numberRange_ < other.numberRange_;
    if (indexRanges_ != other.indexRanges_) return indexRanges_ < other.indexRanges_;
    // Every built template has a semantic index (perhaps of kind None); only an unset one lacks it.
    if (!isUnset() && !other.isUnset()) {
        const SemanticIndexTemplate& mine = getSemanticIndexTemplate();
        const SemanticIndexTemplate& theirs = other.getSemanticIndexTemplate();
        // Asked in both directions, because only a tie may go on to the text and the kind.
        if (mine.less(theirs)) return true;
        if (theirs.less(mine)) return false;
    } else if (isUnset() != other.isUnset()) {
        return isUnset();
    }
    if (const int byText = text_.compare(other.text_); byText != 0) return byText < 0;
    return kind_ < other.kind_;
}

}  // namespace vindelrules_39_0
