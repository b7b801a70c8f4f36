#pragma once

#include <optional>
#include <string>

#include "vindelrules/core/identifiers/IterationState.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/identifiers/SemanticIndexSpec.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"

namespace vindelrules_39_0 {

// Turning templates into identifiers for one loop state. Element 0 of a state is the number, element i + 1
// the index of level i.

/// The semantic index specification for the state: a fixed one as it is; nothing for kind None or a state
/// without tuple and text; else an identifier spec of the index field's template instantiated for the state.
SemanticIndexSpec resolve(const SemanticIndexTemplate& semantic, const IterationState& state);

/// The identifier of `name` at the state's tuple. The first INDEX_SEMANTIC_LEVEL of the indices becomes
/// INDEX_SEMANTIC, with a text spec of the state's text unless `spec` is given (not empty).
/// Throws std::out_of_range for a state without tuple.
RtInternalIdentifier instantiateTemplate(const std::string& name, const IterationState& state, const std::string& text,
                                         const SemanticIndexSpec& spec);
RtInternalIdentifier instantiateTemplateDefault(const std::string& name, const IterationState& state);

/// The one identifier that a template names for the state: each INDEX_CURRENT bound takes the state's element
/// of its level, INDEX_SEMANTIC_LEVEL becomes INDEX_SEMANTIC, other bounds stay.
/// Throws std::invalid_argument when an index range spans several values (walk those with an
/// IterationVariable), and std::out_of_range when the state lacks a level that INDEX_CURRENT asks for.
RtInternalIdentifier instantiate(const RtIdentifierTemplate& identifierTemplate, const IterationState& state);

/// The identifier of `instantiate`, built only where it depends on the state; else the template's own is
/// used. Meant for a lookup within one expression: it lives no longer than the template. Throws as
/// `instantiate`.
class TemplateInstance {
public:
    TemplateInstance(const RtIdentifierTemplate& identifierTemplate, const IterationState& state);
    TemplateInstance(const TemplateInstance&) = delete;
    TemplateInstance& operator=(const TemplateInstance&) = delete;

    const RtInternalIdentifier& get() const noexcept { return *identifier_; }
    operator const RtInternalIdentifier&() const noexcept { return *identifier_; }

private:
    std::optional<RtInternalIdentifier> built_;
    const RtInternalIdentifier* identifier_;
};

}  // namespace vindelrules_39_0
