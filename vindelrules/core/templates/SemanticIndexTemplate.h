#pragma once

#include <cstdint>
#include <string_view>

#include "vindelrules/core/identifiers/SemanticIndexSpec.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

namespace vindelrules_39_0 {

/// The semantic index of a template before a loop state is known: none, a fixed spec, or a template of the
/// index field whose instance for the state becomes the semantic index (see `resolve`).
class SemanticIndexTemplate {
public:
    enum class Kind : std::int32_t { None = 0, Template = 1, Spec = 2 };

    SemanticIndexTemplate() = default;

    /// A fixed spec, kept as it is (kind Spec).
    static SemanticIndexTemplate ofSpec(SemanticIndexSpec spec);
    /// A template of the index field (kind Template).
    static SemanticIndexTemplate ofTemplate(RtIdentifierTemplate indexField);
    /// The empty spec gives None, a text spec Spec, an identifier spec the template that names that identifier.
    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);
    /// The semantic part of template text: empty gives an empty text spec, a text in double quotes the text
    /// spec of what lies between them, anything else is template text of the index field.
    static SemanticIndexTemplate fromText(std::string_view text);

    Kind getKind() const noexcept { return kind_; }
    bool isNone() const noexcept { return kind_ == Kind::None; }
    const SemanticIndexSpec& getSpec() const noexcept { return spec_; }
    const RtIdentifierTemplate& getTemplate() const noexcept { return template_; }

    /// By kind, then spec, then template.
    bool less(const SemanticIndexTemplate& other) const;

private:
    Kind kind_ = Kind::None;
    SemanticIndexSpec spec_;
    RtIdentifierTemplate template_;
};

}  // namespace vindelrules_39_0
