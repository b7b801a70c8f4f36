#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

#include <utility>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setIndex(std::int32_t value) {
    return setRange(value, value);
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setRange(std::int32_t from, std::int32_t to) {
    numberRange_ = {from, to};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndex(std::int32_t value) {
    return addRange(value, value);
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addRange(std::int32_t from, std::int32_t to) {
    indexRanges_.push_back({from, to});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setText(std::string text) {
    text_ = std::move(text);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexTemplate(
    const SemanticIndexTemplate& semantic) {
    semantic_ = semantic;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFilter(const IInstanceFilter* filter) {
    filter_ = filter;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setCurrentIndex(std::int32_t value) {
    for (IndexBounds& range : indexRanges_) {
        if (range.from == INDEX_CURRENT) range = {value, value};
    }
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::assignFrom(const RtIdentifierTemplate& other) {
    name_ = other.getName();
    numberRange_ = other.getIndexRange();
    indexRanges_ = other.getIndexRanges();
    relative_ = other.isRelative();
    text_ = other.getText();
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexFromText(std::string_view text) {
    return setSemanticIndexTemplate(SemanticIndexTemplate::fromText(text));
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexFromTemplate(
    const RtIdentifierTemplate& indexField) {
    return setSemanticIndexTemplate(SemanticIndexTemplate::ofTemplate(indexField));
}

RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const {
    return RtIdentifierTemplate(name_, numberRange_, indexRanges_, semantic_, text_, filter_, relative_);
}

}  // namespace vindelrules_39_0
