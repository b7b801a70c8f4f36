/*
 * Turns templates into concrete identifiers for one loop state. Index ranges and number are filled
 * first, then the semantic index is resolved, which may instantiate a nested template for the same
 * state. Where a semantic level ends up without a specification, the state's text takes its place.
 * Templates that do not depend on the state skip this work and hand out their prebuilt identifier.
 */
#include "vindelrules/core/templates/Instantiation.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

SemanticIndexSpec resolve(const SemanticIndexTemplate& semantic, const IterationState& state) {
    switch (semantic.getKind()) {
        case SemanticIndexTemplate::Kind::Spec:
            return semantic.getSpec();
        case SemanticIndexTemplate::Kind::Template:
            if (state.isEmpty()) return SemanticIndexSpec();
            // Recurses through instantiate, one step for each nested template, with the state
            // unchanged.
            return SemanticIndexSpec(instantiate(semantic.getTemplate(), state));
        case SemanticIndexTemplate::Kind::None:
            break;
    }
    return SemanticIndexSpec();
}

RtInternalIdentifier instantiateTemplate(const std::string& name, const IterationState& state, const std::string& text,
                                         const SemanticIndexSpec& spec) {
    // Read before the iterators below are formed: a state without tuple throws here, and begin() +
    // 1 is not computed on an empty vector.
    const std::int32_t number = state.index(0);
    Indices indices(state.indices().begin() + 1, state.indices().end());
    SemanticIndexSpec semantic = spec;
    // Only the first mark is replaced; a later one stays in the indices as it is.
    const auto semanticLevel = std::find(indices.begin(), indices.end(), INDEX_SEMANTIC_LEVEL);
    if (semanticLevel != indices.end()) {
        *semanticLevel = INDEX_SEMANTIC;
        if (semantic.isEmpty()) semantic = SemanticIndexSpec(state.text());
    }
    return RtInternalIdentifier(name, std::move(indices), number, text, std::move(semantic));
}

RtInternalIdentifier instantiateTemplateDefault(const std::string& name, const IterationState& state) {
    return instantiateTemplate(name, state, std::string(), SemanticIndexSpec());
}

RtInternalIdentifier instantiate(const RtIdentifierTemplate& identifierTemplate, const IterationState& state) {
    // The constructor of the template calls this function while its fixed identifier is still
    // null, so the full path below builds it.
    if (const RtInternalIdentifier* fixed = identifierTemplate.getFixedIdentifier()) return *fixed;
    // The value of one level: the bound itself, the state's element for the current index, or the mark of a
    // semantic index.
    const auto valueOf = [&state](std::int32_t bound, std::size_t stateLevel) {
        if (bound == INDEX_SEMANTIC_LEVEL) return INDEX_SEMANTIC;
        if (bound == INDEX_CURRENT) return state.index(stateLevel);
        return bound;
    };
    const std::vector<IndexBounds>& ranges = identifierTemplate.getIndexRanges();
    Indices indices;
    indices.reserve(ranges.size());
    bool semanticLevel = false;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].spans()) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        indices.push_back(valueOf(ranges[i].from, i + 1));
        // Tests the resulting value, so a bound given directly as INDEX_SEMANTIC counts just like
        // INDEX_SEMANTIC_LEVEL.
        semanticLevel = semanticLevel || indices.back() == INDEX_SEMANTIC;
    }
    // Unlike the index ranges, the number range is not checked for a span; its lower bound is
    // taken.
    const std::int32_t number = valueOf(identifierTemplate.getIndexRange().from, 0);
    SemanticIndexSpec spec = resolve(identifierTemplate.getSemanticIndexTemplate(), state);
    if (semanticLevel && spec.isEmpty()) spec = SemanticIndexSpec(state.text());
    return RtInternalIdentifier(identifierTemplate.getName(), std::move(indices), number, identifierTemplate.getText(),
                                std::move(spec));
}

TemplateInstance::TemplateInstance(const RtIdentifierTemplate& identifierTemplate, const IterationState& state)
    : identifier_(identifierTemplate.getFixedIdentifier()) {
    // The pointer refers into built_, inside this object, which is why copying is ruled out.
    if (identifier_ == nullptr) identifier_ = &built_.emplace(instantiate(identifierTemplate, state));
}

}  // namespace vindelrules_39_0
