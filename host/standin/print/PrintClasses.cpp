#include "host/standin/print/PrintClasses.h"

#include "host/api/PrintVariables.h"
#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"

namespace tavo::standin::print {

namespace {

using print2::BaseIntrusivePtr;

constexpr char kRendererComponent[] = "FormatTemplateRenderer";
constexpr char kUsedComponents[] = "benutzeKomponenten";

constexpr char kVariableEquals[] = "Bedingung_variablenWert";
constexpr char kVariableSet[] = "Bedingung_istGesetzt";
constexpr char kVariableTrue[] = "Bedingung_istWahr";

bool isOwnCondition(const std::string& name) {
    return name.empty() || name == kVariableEquals || name == kVariableSet || name == kVariableTrue;
}

/// A new object of the named class as a T; `missingCode` is the answer for a name without allocator.
template <class T>
BaseIntrusivePtr<T> create(const print2::ObjectFactory& factory, const std::string& className, const char* kind,
                           std::int32_t missingCode) {
    const BaseIntrusivePtr<print2::BaseObject> object(factory.create(className).release());
    if (!object)
        throw PrintFailure(missingCode,
                           std::string(missingCode == kUnknownCondition ? "unknown condition " : "unknown class ") +
                               className + ": the object factory has no allocator for it");
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr) throw PrintFailure(kWrongClassKind, "the class " + className + " is no " + kind);
    return BaseIntrusivePtr<T>(typed);
}

const print2::XMLConfigComponent* findComponent(const PageDescription& description, const std::string& name) {
    for (const print2::XMLConfigComponent& component : description.components)
        if (component.name == name) return &component;
    return nullptr;
}

void collectConditions(const std::vector<Alternative>& alternatives, std::vector<std::string>& names) {
    for (const Alternative& alternative : alternatives)
        if (!isOwnCondition(alternative.evaluate)) names.push_back(alternative.evaluate);
}

/// A variable's value as the engine's conditions compare it; empty when it is unset.
std::string valueOf(const VariableStore& variables, const std::string& name) {
    const VariableStore::Entry* entry = variables.find(name);
    return entry == nullptr ? std::string() : printedValue(entry->value);
}

}  // namespace

AttendantList createAttendants(const PageDescription& description, const print2::ObjectFactory& factory) {
    AttendantList attendants;
    const print2::XMLConfigComponent* renderer = findComponent(description, kRendererComponent);
    if (renderer == nullptr) return attendants;
    std::string used;
    renderer->getVariable(kUsedComponents, used);
    std::vector<std::string> names;
    print2::PrintUtil_splitStringX(used, ",", names);
    for (const std::string& name : names) {
        const print2::XMLConfigComponent* component = findComponent(description, name);
        if (component == nullptr)
            throw PrintFailure(kPageDescriptionUnreadable, "the page description cannot be read: the component " +
                                                               name + " of " + kUsedComponents + " is missing");
        attendants.push_back(
            create<print2::IteratorAttendant>(factory, component->className, "IteratorAttendant", kUnknownClass));
        attendants.back()->configure(*component);
    }
    return attendants;
}

BaseIntrusivePtr<print2::FormatFixationExternalClass> createFixation(const PageDescription& description,
                                                                     const print2::ObjectFactory& factory) {
    if (!description.fixation) return {};
    return create<print2::FormatFixationExternalClass>(factory, description.fixation->className,
                                                       "FormatFixationExternalClass", kUnknownClass);
}

ConditionSet::ConditionSet(const PageDescription& description, const print2::ObjectFactory& factory) {
    std::vector<std::string> names;
    for (const auto& [name, read] : description.templates) collectConditions(read.alternatives, names);
    for (const std::string& name : names) {
        if (conditions_.contains(name)) continue;
        conditions_.emplace(name, create<print2::Basic_Bedingung>(factory, name, "Basic_Bedingung", kUnknownCondition));
    }
}

bool ConditionSet::holds(const Alternative& alternative, print2::FormatState& state,
                         const VariableStore& variables) const {
    bool holds = true;
    const std::string& name = alternative.evaluate;
    if (name == kVariableEquals) {
        holds = variables.isVariableSet(alternative.variable) &&
                valueOf(variables, alternative.variable) == alternative.value;
    } else if (name == kVariableSet) {
        holds = !valueOf(variables, alternative.variable).empty();
    } else if (name == kVariableTrue) {
        const std::string value = valueOf(variables, alternative.variable);
        holds = value == "ja" || value == "1" || value == "true";
    } else if (!name.empty()) {
        holds = conditions_.at(name)->evaluate(state);
    }
    return holds != alternative.negated;
}

}  // namespace tavo::standin::print
