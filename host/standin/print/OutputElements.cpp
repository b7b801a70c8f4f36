/*
 * Turns the XML nodes of a page description into OutputElement values and translates between
 * element kinds, class names and element names by one fixed table. readOutputElement first has
 * enabledKind check that the element is known and enabled, then reads the attributes common to all
 * kinds, then those of its own kind, and last its children by calling itself. The small readers
 * above it separate a missing attribute, which stays unset, from a malformed one, which throws.
 * Each refusal is a PrintFailure that names the line in the description, so a returned element has
 * passed these checks throughout.
 */
#include "host/standin/print/OutputElements.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"
#include "util/Convert.h"

namespace tavo::standin::print {

namespace {

// The lookups below search this table from the top and hand out pointers into it, which stay valid
// for the whole run. A kind needs its row here to be readable at all, since enabledKind finds it
// by element name.
constexpr ElementClass kElementClasses[] = {
    {ElementKind::ErstelleDokument, "XMLErstelleDokument", "ErstelleDokument"},
    {ElementKind::HaruDruckText, "XMLHaruDruckText", "HaruDruckText"},
    {ElementKind::DruckTextFrei, "XMLDruckTextFrei", "DruckTextFrei"},
    {ElementKind::DruckZeile, "XMLDruckZeile", "DruckZeile"},
    {ElementKind::TabellenZeile, "XMLTabellenZeile", "TabellenZeile"},
    {ElementKind::DruckSpalte, "XMLDruckSpalte", "DruckSpalte"},
    {ElementKind::DruckSpalteDef, "XMLDruckSpalteDef", "DruckSpalteDef"},
    {ElementKind::DruckRechteck, "XMLDruckRechteck", "DruckRechteck"},
    {ElementKind::DruckLinie, "XMLDruckLinie", "DruckLinie"},
    {ElementKind::DruckTrennlinie, "XMLDruckTrennlinie", "DruckTrennlinie"},
    {ElementKind::Laufdatenbereich, "XMLLaufdatenbereich", "Laufdatenbereich"},
};

PrintFailure badAttribute(const XmlNode& node, const std::string& attribute, const std::string& problem) {
    return PrintFailure(kPageDescriptionUnreadable, "the page description cannot be read: line " +
                                                        util::toString(node.line) + ": attribute \"" + attribute +
                                                        "\" of " + node.name + " " + problem);
}

/// A length or size written with a decimal point; unset when the attribute is missing.
std::optional<double> number(const XmlNode& node, const std::string& attribute) {
    if (!node.has(attribute)) return std::nullopt;
    const std::string text = node.attribute(attribute);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12,5" stops at the comma and is refused, as are an empty
    // text and a trailing unit. from_chars ignores the locale but accepts "inf" and "nan", hence
    // the test for a finite value. Negative numbers pass.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw badAttribute(node, attribute, "is no number: \"" + text + "\"");
    return value;
}

std::optional<FontWeight> weight(const XmlNode& node) {
    // Unset means that the element names no weight, which the caller can tell apart from an
    // explicit "normal". An attribute that is present but empty is refused below like any other
    // unknown word.
    if (!node.has("schrift")) return std::nullopt;
    const std::string text = node.attribute("schrift");
    if (text == "normal") return FontWeight::Regular;
    if (text == "fett") return FontWeight::Bold;
    throw badAttribute(node, "schrift", "must be \"normal\" or \"fett\", not \"" + text + "\"");
}

std::optional<Alignment> alignment(const XmlNode& node) {
    if (!node.has("ausrichtung")) return std::nullopt;
    const std::string text = node.attribute("ausrichtung");
    if (text == "links") return Alignment::Left;
    if (text == "rechts") return Alignment::Right;
    if (text == "mitte") return Alignment::Centre;
    throw badAttribute(node, "ausrichtung", "must be \"links\", \"rechts\" or \"mitte\", not \"" + text + "\"");
}

std::string required(const XmlNode& node, const std::string& attribute) {
    // An attribute that is present but empty is refused too, with the same message, so the result
    // is never an empty string.
    if (node.attribute(attribute).empty()) throw badAttribute(node, attribute, "is missing");
    return node.attribute(attribute);
}

ElementKind enabledKind(const XmlNode& node, const PageDescription& description) {
    const ElementClass* elementClass = findElementByName(node.name);
    if (elementClass == nullptr)
        throw PrintFailure(kUnknownElement,
                           "unknown output element " + node.name + " in line " + util::toString(node.line));
    // Knowing an element is not enough: its kind must also be in the description's enabled list.
    // As this runs for children as well, a row with columns needs both its own kind and
    // DruckSpalte enabled.
    if (std::find(description.enabled.begin(), description.enabled.end(), elementClass->kind) ==
        description.enabled.end())
        throw PrintFailure(kUnknownElement, "output element " + node.name + " in line " + util::toString(node.line) +
                                                " is not enabled by a registrierklasse");
    return elementClass->kind;
}

}  // namespace

// Compares the whole name, case included, and answers null for an unknown one, so the result must
// be tested before use.
const ElementClass* findElementClass(const std::string& className) {
    for (const ElementClass& elementClass : kElementClasses)
        if (className == elementClass.className) return &elementClass;
    return nullptr;
}

const ElementClass* findElementByName(const std::string& elementName) {
    for (const ElementClass& elementClass : kElementClasses)
        if (elementName == elementClass.elementName) return &elementClass;
    return nullptr;
}

const char* elementNameOf(ElementKind kind) {
    for (const ElementClass& elementClass : kElementClasses)
        if (elementClass.kind == kind) return elementClass.elementName;
    // A kind without a row in the table still gives a printable text instead of null.
    return "?";
}

OutputElement readOutputElement(const XmlNode& node, const PageDescription& description) {
    OutputElement element;
    element.kind = enabledKind(node, description);
    element.line = node.line;
    element.weight = weight(node);
    element.size = number(node, "groesse");
    element.alignment = alignment(node);
    // Width, like size, weight and alignment, stays unset when missing, whereas indent and space
    // fall back to 0 and lose that difference.
    element.width = number(node, "breite");
    element.indent = number(node, "einzug").value_or(0.0);
    element.spaceBefore = number(node, "abstand").value_or(0.0);
    // Only the exact word "ja" switches this on; other values count as no and raise no failure,
    // unlike those of the readers above.
    element.keepWithNext = node.attribute("mitNaechstem") == "ja";
    element.text = node.attribute("inhalt");
    switch (element.kind) {
        case ElementKind::ErstelleDokument:
            // Replaces the text just read from "inhalt": for this kind the text is the title. The
            // field reference likewise takes its value from a different attribute for each kind
            // that uses it, and is checked for being empty only where required reads it.
            element.text = node.attribute("titel");
            element.reference = node.attribute("fussvorlage");
            break;
        case ElementKind::DruckTextFrei:
            element.x = number(node, "x").value_or(0.0);
            element.y = number(node, "y").value_or(0.0);
            break;
        case ElementKind::DruckLinie:
            element.x = number(node, "x1").value_or(0.0);
            element.y = number(node, "y1").value_or(0.0);
            element.x2 = number(node, "x2").value_or(0.0);
            element.y2 = number(node, "y2").value_or(0.0);
            break;
        case ElementKind::DruckSpalte:
            element.reference = node.attribute("def");
            break;
        case ElementKind::DruckSpalteDef:
            element.reference = required(node, "name");
            break;
        case ElementKind::Laufdatenbereich:
            element.reference = required(node, "vordruck");
            break;
        default:
            break;
    }
    const bool row = element.kind == ElementKind::DruckZeile || element.kind == ElementKind::TabellenZeile;
    for (const XmlNode& child : node.children) {
        // The child is read in full before its place is checked, so a fault within it is reported
        // ahead of its wrong position. Only the two row kinds may have children, and only
        // DruckSpalte ones; as a DruckSpalte is no row itself, an accepted element is at most two
        // levels deep.
        OutputElement cell = readOutputElement(child, description);
        if (!row || cell.kind != ElementKind::DruckSpalte)
            throw PrintFailure(kPageDescriptionUnreadable, "the page description cannot be read: line " +
                                                               util::toString(child.line) + ": " + child.name +
                                                               " cannot stand inside " + node.name);
        element.children.push_back(std::move(cell));
    }
    return element;
}

}  // namespace tavo::standin::print
