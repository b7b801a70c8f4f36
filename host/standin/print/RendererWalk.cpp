// The walk of the print data: the blocks and fields of one form of the page description, with the
// attendants told of each step.
#include <functional>
#include <utility>

#include "host/standin/print/Renderer.h"

namespace tavo::standin::print {

namespace {

/// The form that the walk renders, as the attendants see it.
class FormInstance final : public print2::FormatTemplateInstanceAbstract {
public:
    explicit FormInstance(const std::string& form) : form_(form) {}
    const std::string& getTemplate() const override { return form_; }

private:
    const std::string& form_;
};

/// The engine prints each form once per block.
constexpr std::int32_t kFormNumber = 1;

}  // namespace

void Renderer::walk(const Form& form) {
    EngineState::LocalScope scope(state_);
    FormInstance instance(form.name);
    for (const auto& attendant : attendants_) attendant->exportVordruck(state_, instance, kFormNumber);
    walking_ = true;
    for (const BlockEntry& block : form.blocks)
        if (hasValues(block)) printBlock(block, instance);
    walking_ = false;
}

bool Renderer::hasValues(const BlockEntry& block) const {
    for (const BlockEntry::Part& part : block.parts) {
        if (part.block && hasValues(*part.block)) return true;
        if (!part.field) continue;
        for (const PrintDataField* field : data_.fieldsOf(part.field->id))
            if (!field->getWert().empty()) return true;
    }
    return false;
}

void Renderer::printBlock(const BlockEntry& block, print2::FormatTemplateInstanceAbstract& instance) {
    EngineState::LocalScope scope(state_);
    scope.variables().setStringVariable("block.name", block.name);
    scope.variables().setTemplateVariable("block.titel", block.titel);
    for (const auto& attendant : attendants_) attendant->markiereBlockanfang(state_);
    if (const Template* header = description_.findTemplate(block.templateName)) renderTemplate(*header);
    // The block's own head is printed above; a page that its rows go on to begins with its continuation.
    const std::function<void()> outerHead = pageHead_;
    std::function<void()> head = continuationOf(block);
    const bool ownHead = static_cast<bool>(head);
    if (ownHead) {
        pageHead_ = std::move(head);
        writer_.setPageHead(pageHead_);
    }
    for (const BlockEntry::Part& part : block.parts) {
        if (part.block && hasValues(*part.block)) printBlock(*part.block, instance);
        if (!part.field) continue;
        for (PrintDataField* field : data_.fieldsOf(part.field->id))
            if (!field->getWert().empty()) printField(*part.field, *field, instance);
    }
    if (ownHead) {
        pageHead_ = outerHead;
        writer_.setPageHead(outerHead);
    }
}

// The continuation is rendered wherever the flow breaks, inside the store of a field or a nested block, so
// it is given the block's own name and title.
std::function<void()> Renderer::continuationOf(const BlockEntry& block) {
    const Template* continuation = description_.findTemplate(block.continuationTemplate);
    if (continuation == nullptr) return {};
    return [this, &block, continuation] {
        EngineState::LocalScope scope(state_);
        scope.variables().setStringVariable("block.name", block.name);
        scope.variables().setTemplateVariable("block.titel", block.titel);
        renderTemplate(*continuation);
    };
}

void Renderer::printField(const FieldEntry& entry, PrintDataField& field,
                          print2::FormatTemplateInstanceAbstract& instance) {
    EngineState::LocalScope scope(state_);
    scope.variables().setStringVariable("feld.id", entry.id);
    scope.variables().setStringVariable("feld.zeile", entry.zeile);
    scope.variables().setTemplateVariable("feld.bezeichnung", entry.bezeichnung);
    for (const auto& attendant : attendants_) attendant->processField(state_, instance, field);
    if (const Template* body = description_.findTemplate(entry.templateName)) renderTemplate(*body);
}

}  // namespace tavo::standin::print
