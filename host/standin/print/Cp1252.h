#pragma once

#include <string>
#include <string_view>

namespace tavo::standin::print {

/// The text of `utf8` in Windows code page 1252, one byte per character, the encoding in which the page
/// writer's fonts are used. A character outside the code page, a control character and each invalid or
/// cut-off UTF-8 sequence become "?"; a tab becomes a blank, a line feed stays, a carriage return is
/// dropped. The answer holds no NUL byte, since the PDF library takes its texts NUL-terminated.
std::string toCp1252(std::string_view utf8);

}  // namespace tavo::standin::print
