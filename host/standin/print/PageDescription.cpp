#include "host/standin/print/PageDescription.h"

#include "host/api/PrintVariables.h"
#include "host/standin/print/OutputElements.h"
#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"
#include "util/Convert.h"

namespace tavo::standin::print {

namespace {

/// The configuration that the engine, printing for a client, uses.
constexpr char kClientConfiguration[] = "swhersteller";

PrintFailure broken(const XmlNode& node, const std::string& problem) {
    return PrintFailure(kPageDescriptionUnreadable,
                        "the page description cannot be read: line " + util::toString(node.line) + ": " + problem);
}

PrintFailure unexpected(const XmlNode& node, const XmlNode& parent) {
    return broken(node, "unknown element " + node.name + " inside " + parent.name);
}

std::string required(const XmlNode& node, const std::string& attribute) {
    if (node.attribute(attribute).empty()) throw broken(node, node.name + " has no " + attribute);
    return node.attribute(attribute);
}

/// The children of `node`, all of which must be named `childName`.
const std::vector<XmlNode>& childrenNamed(const XmlNode& node, const std::string& childName) {
    for (const XmlNode& child : node.children)
        if (child.name != childName) throw unexpected(child, node);
    return node.children;
}

void readRegistration(const XmlNode& node, PageDescription& description) {
    const std::string className = required(node, "klassenname");
    const ElementClass* elementClass = findElementClass(className);
    if (elementClass == nullptr)
        throw PrintFailure(kUnknownClass,
                           "unknown element class " + className + " in line " + util::toString(node.line));
    if (node.attribute("elementname") != elementClass->elementName)
        throw broken(node, "the class " + className + " serves the element " + elementClass->elementName + ", not " +
                               node.attribute("elementname"));
    description.enabled.push_back(elementClass->kind);
}

void readConfigurations(const XmlNode& node, PageDescription& description) {
    for (const XmlNode& configuration : childrenNamed(node, "konfiguration")) {
        if (configuration.attribute("klienten") != kClientConfiguration) continue;
        for (const XmlNode& component : childrenNamed(configuration, "komponente")) {
            print2::XMLConfigComponent read{required(component, "name"), component.attribute("klassenname"), {}};
            for (const XmlNode& variable : childrenNamed(component, "variable"))
                read.variables[required(variable, "name")] = variable.attribute("wert");
            description.components.push_back(std::move(read));
        }
        return;
    }
}

std::vector<std::pair<std::string, std::string>> readVariables(const XmlNode& node) {
    std::vector<std::pair<std::string, std::string>> variables;
    for (const XmlNode& variable : childrenNamed(node, "variable"))
        variables.emplace_back(required(variable, "varname"), variable.attribute("varstringwert"));
    return variables;
}

void readFixations(const XmlNode& node, PageDescription& description) {
    for (const XmlNode& child : node.children) {
        if (child.name == "fixierungsklasse") {
            Fixation fixation{required(child, "klassenname"), {}, readVariables(child)};
            print2::PrintUtil_splitStringX(child.attribute("exportvariablen"), ",", fixation.exportVariables);
            description.fixation = std::move(fixation);
        } else if (child.name == "globalevariablen") {
            for (auto& variable : readVariables(child)) description.globalVariables.push_back(std::move(variable));
        } else if (child.name == "ausgabe") {
            description.outputs.push_back(required(child, "vorlage"));
        } else {
            throw unexpected(child, node);
        }
    }
}

BlockEntry readBlock(const XmlNode& node) {
    BlockEntry block{node.attribute("name"),       node.attribute("uid"),
                     node.attribute("vorlageRef"), node.attribute("fortsetzungsvorlage"),
                     node.attribute("titel"),      {}};
    for (const XmlNode& child : node.children) {
        if (child.name == "feld") {
            block.parts.push_back({FieldEntry{required(child, "id"), child.attribute("vorlage"),
                                              child.attribute("zeile"), child.attribute("bezeichnung")},
                                   std::nullopt});
        } else if (child.name == "block") {
            block.parts.push_back({std::nullopt, readBlock(child)});
        } else {
            throw unexpected(child, node);
        }
    }
    return block;
}

void readForms(const XmlNode& node, PageDescription& description) {
    for (const XmlNode& form : childrenNamed(node, "vordruck")) {
        Form read{required(form, "name"), {}};
        for (const XmlNode& block : childrenNamed(form, "block")) read.blocks.push_back(readBlock(block));
        description.forms.push_back(std::move(read));
    }
}

std::vector<OutputElement> readElements(const XmlNode& node, const PageDescription& description) {
    std::vector<OutputElement> elements;
    for (const XmlNode& child : node.children) elements.push_back(readOutputElement(child, description));
    return elements;
}

Template readConditionalTemplate(const XmlNode& node, const PageDescription& description) {
    Template read{required(node, "name"), true, {}, {}};
    for (const XmlNode& alternatives : childrenNamed(node, "alternativen")) {
        for (const XmlNode& condition : childrenNamed(alternatives, "bedingung")) {
            read.alternatives.push_back({condition.attribute("auswerten"), condition.attribute("varname"),
                                         condition.attribute("varstringwert"), condition.attribute("nicht") == "ja",
                                         readElements(condition, description)});
        }
    }
    return read;
}

void readTemplates(const XmlNode& node, PageDescription& description) {
    for (const XmlNode& child : node.children) {
        Template read;
        if (child.name == "vorlage")
            read = Template{required(child, "name"), false, readElements(child, description), {}};
        else if (child.name == "bedingtevorlage")
            read = readConditionalTemplate(child, description);
        else
            throw unexpected(child, node);
        const std::string name = read.name;
        if (!description.templates.emplace(name, std::move(read)).second)
            throw broken(child, "the template " + name + " is defined twice");
    }
}

/// Every name that the description refers to must exist, so that a misspelt reference fails every print
/// rather than only the prints whose data reach it.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const PageDescription& description) : description_(description) {}

    void check() const {
        for (const std::string& output : description_.outputs) requireTemplate(output, "ausgabe");
        for (const Form& form : description_.forms)
            for (const BlockEntry& block : form.blocks) checkBlock(block);
        for (const auto& [name, read] : description_.templates) {
            checkElements(read.elements);
            for (const Alternative& alternative : read.alternatives) checkElements(alternative.elements);
        }
    }

private:
    void requireTemplate(const std::string& name, const std::string& user) const {
        if (!name.empty() && description_.findTemplate(name) == nullptr)
            throw PrintFailure(kPageDescriptionUnreadable, "the page description cannot be read: " + user +
                                                               " names the template " + name + ", which is missing");
    }

    void checkBlock(const BlockEntry& block) const {
        requireTemplate(block.templateName, "the block " + block.name);
        requireTemplate(block.continuationTemplate, "the block " + block.name);
        for (const BlockEntry::Part& part : block.parts) {
            if (part.field) requireTemplate(part.field->templateName, "the field " + part.field->id);
            if (part.block) checkBlock(*part.block);
        }
    }

    void checkElements(const std::vector<OutputElement>& elements) const {
        for (const OutputElement& element : elements) {
            if (element.kind == ElementKind::ErstelleDokument)
                requireTemplate(element.reference, "ErstelleDokument in line " + util::toString(element.line));
            if (element.kind == ElementKind::Laufdatenbereich && description_.findForm(element.reference) == nullptr)
                throw PrintFailure(kPageDescriptionUnreadable,
                                   "the page description cannot be read: Laufdatenbereich in line " +
                                       util::toString(element.line) + " names the vordruck " + element.reference +
                                       ", which is missing");
        }
    }

    const PageDescription& description_;
};

}  // namespace

PageDescription buildPageDescription(const XmlNode& root) {
    if (root.name != "tavoprint") throw broken(root, "the root element is " + root.name + ", not tavoprint");
    PageDescription description;
    // Registrations first, so that they enable elements wherever the templates stand.
    for (const XmlNode& child : root.children)
        if (child.name == "registrierklasse") readRegistration(child, description);
    for (const XmlNode& child : root.children) {
        if (child.name == "registrierklasse") continue;
        if (child.name == "konfigurationen")
            readConfigurations(child, description);
        else if (child.name == "fixierungen")
            readFixations(child, description);
        else if (child.name == "laufdaten")
            readForms(child, description);
        else if (child.name == "formatvorlagen")
            readTemplates(child, description);
        else
            throw unexpected(child, root);
    }
    ReferenceCheck(description).check();
    return description;
}

}  // namespace tavo::standin::print
