#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vindelrules_39_0 {

class IInstanceFilter;
class RtInternalIdentifier;
class SemanticIndexTemplate;

/// The range of one level of a template, both bounds included. A bound is a position or one of the
/// special values INDEX_CURRENT, NUMBER_NONE, INDEX_SEMANTIC and INDEX_SEMANTIC_LEVEL. Ordered by lower,
/// then upper bound.
struct IndexBounds {
    std::int32_t from = 0;
    std::int32_t to = 0;

    bool spans() const noexcept { return from != to; }
    friend auto operator<=>(const IndexBounds&, const IndexBounds&) = default;
};

/// How a rule names the fields or groups it reads: a path (or, for a relative template, a field name), a
/// range for the number and one per path level, an optional semantic index and a text that the identifiers
/// made from it carry along. Turned into identifiers for a loop state by `instantiate` (one identifier) or
/// by an IterationVariable (all instances).
/// A cheap value: without a semantic index it holds no heap object beyond its name, its ranges and the one
/// identifier that its copies share.
class RtIdentifierTemplate {
public:
    enum class Kind : std::int32_t { Unset = 0, Relative = 1, Absolute = 2 };

    /// An unset template: empty name, ranges (0, 0), no index ranges, no semantic index, kind Unset.
    RtIdentifierTemplate();
    RtIdentifierTemplate(std::string name, IndexBounds numberRange, std::vector<IndexBounds> indexRanges,
                         const SemanticIndexTemplate& semantic, std::string text, const IInstanceFilter* filter,
                         bool relative);
    RtIdentifierTemplate(const RtIdentifierTemplate& other);
    RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept;
    RtIdentifierTemplate& operator=(const RtIdentifierTemplate& other);
    RtIdentifierTemplate& operator=(RtIdentifierTemplate&& other) noexcept;
    ~RtIdentifierTemplate();

    /// Reads template text: the path, "@" and the number range, then "@" and one range per level; optionally
    /// "->" and a text; optionally "#" and a semantic index (a quoted value or another template text).
    /// A range is "e" (the current index), one of "-2", "-4", "-6", a number, or two numbers joined by "-".
    /// The result is absolute whatever its name. Throws std::invalid_argument for a text without "@" and
    /// boost::bad_lexical_cast for a range that is not a number.
    static RtIdentifierTemplate parse(std::string_view text);

    /// The template that names exactly this identifier: its name (relative when it does not start with "/"),
    /// number, indices and text. The semantic index is left unset.
    static RtIdentifierTemplate fromIdentifier(const RtInternalIdentifier& identifier);

    const std::string& getName() const noexcept { return name_; }
    /// The range of the number, level 0 of every iteration state.
    const IndexBounds& getIndexRange() const noexcept { return numberRange_; }
    const std::vector<IndexBounds>& getIndexRanges() const noexcept { return indexRanges_; }
    /// Throws std::out_of_range "invalid vector<T> subscript" past the end.
    const IndexBounds& indexRangeAt(std::size_t i) const;
    /// The semantic index; one of kind None when the template has none.
    const SemanticIndexTemplate& getSemanticIndexTemplate() const noexcept;
    const std::string& getText() const noexcept { return text_; }
    /// Whether some index range, or else the number range, spans several values.
    bool isRepeatable() const noexcept { return repeatable_; }
    const IInstanceFilter* getFilter() const noexcept { return filter_; }
    Kind getKind() const noexcept { return kind_; }
    bool isRelative() const noexcept { return kind_ == Kind::Relative; }
    bool isUnset() const noexcept { return kind_ == Kind::Unset; }
    /// The identifier that this template names whatever the loop state: set when no range spans, no bound
    /// takes the state's index or semantic level, there is no semantic index to resolve and no semantic bound
    /// waits for the state's text; null otherwise.
    /// Copies of the template share it.
    const RtInternalIdentifier* getFixedIdentifier() const noexcept { return fixed_.get(); }

    /// By name, number range, index ranges (a proper prefix first), semantic index (an unset template's
    /// absent one first), text and kind. Repeatability and filter are not compared.
    bool less(const RtIdentifierTemplate& other) const;
    friend bool operator<(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b) { return a.less(b); }

    void swap(RtIdentifierTemplate& other) noexcept;

private:
    std::string name_;
    IndexBounds numberRange_;
    std::vector<IndexBounds> indexRanges_;
    /// Null when there is no semantic index.
    std::unique_ptr<SemanticIndexTemplate> semantic_;
    std::string text_;
    bool repeatable_ = false;
    const IInstanceFilter* filter_ = nullptr;
    Kind kind_ = Kind::Unset;
    /// Made once with the template: rules look up their fields for every payload, and building the same
    /// identifier each time would cost more than the lookup itself.
    std::shared_ptr<const RtInternalIdentifier> fixed_;
};

}  // namespace vindelrules_39_0
