#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/IteratorAttendant.h"
#include "host/standin/print/PageWriter.h"
#include "host/standin/print/XmlTree.h"

// A page description as the engine understands it. Attributes marked "template text" may hold "${name}"
// and are expanded when the element is rendered; every other attribute is read once, when the description
// is read.

namespace tavo::standin::print {

/// The output elements that the engine knows.
enum class ElementKind {
    ErstelleDokument,
    HaruDruckText,
    DruckTextFrei,
    DruckZeile,
    TabellenZeile,
    DruckSpalte,
    DruckSpalteDef,
    DruckRechteck,
    DruckLinie,
    DruckTrennlinie,
    Laufdatenbereich,
};

/// One output element. Which members count depends on the kind; the others keep their defaults.
struct OutputElement {
    ElementKind kind = ElementKind::HaruDruckText;
    /// Template text: inhalt, or the titel of ErstelleDokument.
    std::string text;
    /// A name that the element refers to or defines: the def of a cell, the name of a cell definition, the
    /// vordruck of a Laufdatenbereich, the fussvorlage of ErstelleDokument.
    std::string reference;
    /// Cell attributes stay unset when they are not written, so that a definition can supply them.
    std::optional<FontWeight> weight;
    std::optional<double> size;
    std::optional<Alignment> alignment;
    std::optional<double> width;
    double indent = 0.0;
    double spaceBefore = 0.0;
    /// An item of the flow that stays on the page of the next item (mitNaechstem="ja").
    bool keepWithNext = false;
    /// The position of fixed text, or the first end of a fixed line; (x2, y2) is its other end.
    double x = 0.0, y = 0.0, x2 = 0.0, y2 = 0.0;
    /// The cells of a row.
    std::vector<OutputElement> children;
    std::int32_t line = 0;
};

/// One alternative of a conditional template. Without `evaluate` it always holds.
struct Alternative {
    std::string evaluate;
    std::string variable;
    std::string value;
    bool negated = false;
    std::vector<OutputElement> elements;
};

/// A template: its elements, or for a conditional template the alternatives of which the first that holds
/// is rendered.
struct Template {
    std::string name;
    bool conditional = false;
    std::vector<OutputElement> elements;
    std::vector<Alternative> alternatives;
};

struct FieldEntry {
    std::string id;
    std::string templateName;
    std::string zeile;
    /// Template text.
    std::string bezeichnung;
};

/// A block of the print data: its fields and nested blocks in the order of the description.
struct BlockEntry {
    struct Part;
    std::string name;
    std::string uid;
    std::string templateName;
    /// The template that opens each further page that the block's print goes on to; empty for none.
    std::string continuationTemplate;
    /// Template text.
    std::string titel;
    std::vector<Part> parts;
};

/// Exactly one of the two is set.
struct BlockEntry::Part {
    std::optional<FieldEntry> field;
    std::optional<BlockEntry> block;
};

struct Form {
    std::string name;
    std::vector<BlockEntry> blocks;
};

struct Fixation {
    std::string className;
    std::vector<std::string> exportVariables;
    std::vector<std::pair<std::string, std::string>> inputVariables;
};

struct PageDescription {
    /// The element names that the description enables.
    std::vector<ElementKind> enabled;
    /// The components of the client's configuration, in the order of the description.
    std::vector<print2::XMLConfigComponent> components;
    std::optional<Fixation> fixation;
    /// Global variables; their values are template text.
    std::vector<std::pair<std::string, std::string>> globalVariables;
    /// The templates rendered for the block, in this order.
    std::vector<std::string> outputs;
    std::vector<Form> forms;
    std::map<std::string, Template> templates;

    const Template* findTemplate(const std::string& name) const {
        const auto entry = templates.find(name);
        return entry == templates.end() ? nullptr : &entry->second;
    }
    const Form* findForm(const std::string& name) const {
        for (const Form& form : forms)
            if (form.name == name) return &form;
        return nullptr;
    }
};

/// Gives the tree of a page description its meaning. Throws PrintFailure: kPageDescriptionUnreadable for a
/// tree that breaks the grammar (an unknown structural element, a missing name, a number that is none, a
/// reference to a template or form that does not exist), kUnknownClass for a registrierklasse of a class
/// the engine lacks, kUnknownElement for an output element that is unknown or not enabled.
PageDescription buildPageDescription(const XmlNode& root);

}  // namespace tavo::standin::print
