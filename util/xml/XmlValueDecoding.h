#pragma once

#include <string>
#include <string_view>

namespace tavo::util::xml {

/// The text of a value as it stands in a UTF-8 document, with the five predefined entities (names
/// compared without regard to case) and character references replaced; character references become
/// UTF-8 of one to four bytes. Nothing is trimmed or normalised, and markup stays as written.
///
/// A reference that is invalid (an unknown name, a missing ";", a number that is no XML character)
/// makes the whole value empty. Throws XmlResultSet::ParseException for a character reference
/// without digits.
std::string decodeXmlValue(std::string_view raw);

}  // namespace tavo::util::xml
