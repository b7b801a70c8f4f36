#include "vindelrules/core/templates/SemanticIndexTemplate.h"

#include <utility>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

SemanticIndexTemplate SemanticIndexTemplate::ofSpec(SemanticIndexSpec spec) {
    SemanticIndexTemplate made;
    made.kind_ = Kind::Spec;
    made.spec_ = std::move(spec);
    return made;
}

SemanticIndexTemplate SemanticIndexTemplate::ofTemplate(RtIdentifierTemplate indexField) {
    SemanticIndexTemplate made;
    made.kind_ = Kind::Template;
    made.template_ = std::move(indexField);
    return made;
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    if (spec.isText()) return ofSpec(spec);
    if (spec.isIdentifier() && spec.getIdentifier() != nullptr) {
        return ofTemplate(RtIdentifierTemplate::fromIdentifier(*spec.getIdentifier()));
    }
    return SemanticIndexTemplate();
}

SemanticIndexTemplate SemanticIndexTemplate::fromText(std::string_view text) {
    if (text.empty()) return ofSpec(SemanticIndexSpec(std::string()));
    if (text.front() == '"') return ofSpec(SemanticIndexSpec(stripFirstAndLast(text)));
    return ofTemplate(RtIdentifierTemplate::parse(text));
}

bool SemanticIndexTemplate::less(const SemanticIndexTemplate& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (spec_.less(other.spec_)) return true;
    if (other.spec_.less(spec_)) return false;
    return template_.less(other.template_);
}

}  // namespace vindelrules_39_0
