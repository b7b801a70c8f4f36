#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::platform {

/// The code page of the file API. On this platform it is always UTF-8, with four-byte sequences
/// standing for UTF-16 surrogate pairs.

/// The errno reported for a text that is not valid in the code page.
inline constexpr int kCodePageConversionError = EILSEQ;

/// The UTF-16 form of a text in the file API's code page; nothing for a text that is not valid UTF-8
/// (a stray, overlong or truncated sequence, an encoded surrogate or a code point above U+10FFFF).
std::optional<std::u16string> codePageToUtf16(std::string_view text);

/// The file API's code page form of a UTF-16 text; nothing when the text holds a character that
/// the code page cannot represent, which for UTF-8 is an unpaired surrogate.
std::optional<std::string> utf16ToCodePage(std::u16string_view text);

}  // namespace tavo::platform
