#pragma once

#include <string>

#include "host/standin/print/PageDescription.h"

namespace tavo::standin::print {

/// An output element class of the engine and the element name that it serves.
struct ElementClass {
    ElementKind kind;
    const char* className;
    const char* elementName;
};

/// The engine's element class of a class name; null when the engine has none.
const ElementClass* findElementClass(const std::string& className);
/// The engine's element class of an element name; null when the engine has none.
const ElementClass* findElementByName(const std::string& elementName);
/// The element name of a kind, for messages.
const char* elementNameOf(ElementKind kind);

/// Reads one output element of a template, with its cells. Throws PrintFailure: kUnknownElement when the
/// engine lacks the element or `description` does not enable it, kPageDescriptionUnreadable when an
/// attribute is not what the element needs.
OutputElement readOutputElement(const XmlNode& node, const PageDescription& description);

}  // namespace tavo::standin::print
