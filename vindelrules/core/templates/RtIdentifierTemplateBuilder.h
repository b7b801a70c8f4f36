#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"

namespace vindelrules_39_0 {

/// Builds an RtIdentifierTemplate step by step; every setter returns the builder. Rules build theirs as
///   RtIdentifierTemplateBuilder().setName("/Form/Group").setRelative(false).setIndex(NUMBER_NONE)
///       .addIndex(1).addIndex(1).build();
/// A fresh builder has an empty name, the number range (0, 0), no index ranges, no semantic index, no text,
/// no filter, and is absolute.
class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder& setName(std::string name);
    /// A relative template names a field by its name, relative to the loop state.
    RtIdentifierTemplateBuilder& setRelative(bool relative);
    /// The number range (value, value).
    RtIdentifierTemplateBuilder& setIndex(std::int32_t value);
    RtIdentifierTemplateBuilder& setRange(std::int32_t from, std::int32_t to);
    /// Appends the index range (value, value) of the next path level.
    RtIdentifierTemplateBuilder& addIndex(std::int32_t value);
    RtIdentifierTemplateBuilder& addRange(std::int32_t from, std::int32_t to);
    RtIdentifierTemplateBuilder& setText(std::string text);
    RtIdentifierTemplateBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& semantic);
    /// The filter stays owned by the caller and must outlive every template built with it.
    RtIdentifierTemplateBuilder& setFilter(const IInstanceFilter* filter);
    /// Every index range whose lower bound is INDEX_CURRENT becomes (value, value).
    RtIdentifierTemplateBuilder& setCurrentIndex(std::int32_t value);
    /// Takes name, ranges, relative flag and text of a template; semantic index and filter stay.
    RtIdentifierTemplateBuilder& assignFrom(const RtIdentifierTemplate& other);
    /// The semantic index read from the semantic part of template text (SemanticIndexTemplate::fromText).
    RtIdentifierTemplateBuilder& setSemanticIndexFromText(std::string_view text);
    /// The semantic index given by the index field's template.
    RtIdentifierTemplateBuilder& setSemanticIndexFromTemplate(const RtIdentifierTemplate& indexField);

    RtIdentifierTemplate build() const;

private:
    std::string name_;
    IndexBounds numberRange_;
    std::vector<IndexBounds> indexRanges_;
    SemanticIndexTemplate semantic_;
    bool relative_ = false;
    std::string text_;
    const IInstanceFilter* filter_ = nullptr;
};

}  // namespace vindelrules_39_0
