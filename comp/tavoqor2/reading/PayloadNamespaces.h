#pragma once

#include <string>
#include <string_view>

#include "util/xml/XmlResultSet.h"

namespace tavo::qor2 {

/// The payload as a document of its own that reads as it does inside the transfer document: every
/// namespace declaration in scope around it is written into the start tag of its root element, except
/// for the prefixes that the root binds itself. A payload without a root element comes back unchanged,
/// and text around the root, or a second root, stays as it is, for the reader to refuse.
std::string withNamespaces(std::string_view payload, const util::xml::XmlNamespaceMap& inScope);

}  // namespace tavo::qor2
