#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

// Splitting, joining, replacing and taking parts of texts. Searches for a search text or a
// separator text are byte-wise; a "set" is a set of code points as in util/Utf8.h, and counts
// of characters are positions as described there.

namespace tavo::util {

/// The parts between the members of the separator set: "a,,b;c" at ",;" gives "a", "", "b", "c";
/// the empty text gives one empty part.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The text before and after the first occurrence of separator; without one, the whole text and "".
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);

/// "a", "a oder b", "a, b oder c"; "{ leer! }" for no alternatives.
std::string joinAlternatives(const std::vector<std::string>& alternatives);

/// The keys of the map in their order, each followed by suffix.
std::string joinKeys(const std::map<std::string, std::string>& map, std::string_view suffix);

/// Every occurrence replaced, searching on after each inserted replacement; unchanged for an empty
/// search text.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Every occurrence removed, also those that the removals bring together ("aabb" without "ab" is "").
std::string removeAll(std::string_view text, std::string_view search);

/// Every member of the set removed.
std::string removeChars(std::string_view text, std::string_view set);

/// Every occurrence of the code point removed.
std::string removeCodePoint(std::string_view text, char16_t codePoint);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// As endsWith, but false unless the suffix is shorter than the text.
bool endsWithStrict(std::string_view text, std::string_view suffix);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view search);
std::size_t countChar(std::string_view text, char byte);

/// The byte position of the last occurrence, npos when none.
std::size_t findLast(std::string_view text, std::string_view search);
/// The byte position of search when it lies wholly within the first n positions of the text;
/// 0 for an empty search text; npos for an empty text, n = 0 or no such occurrence.
std::size_t findInPrefix(std::string_view text, std::string_view search, std::size_t n);

/// The text before the first occurrence of separator; the whole text when none.
std::string substringBefore(std::string_view text, std::string_view separator);
/// The text from the first occurrence of separator on, separator included; the whole text when none.
std::string substringFrom(std::string_view text, std::string_view separator);
/// The text before the last occurrence of separator; the whole text when none.
std::string substringBeforeLast(std::string_view text, std::string_view separator);
/// The text after the last occurrence of separator; the whole text when none or either is empty.
std::string substringAfterLast(std::string_view text, std::string_view separator);

/// Returns the part before the first occurrence of separator and leaves in text what follows the
/// separator's first character, so a longer separator leaves its other characters in text
/// ("12::30" by "::" gives "12" and leaves ":30"); without one, returns the whole text and leaves text empty.
std::string takeBefore(std::string& text, std::string_view separator);
/// Returns the part after the last member of the set and leaves the part before it in text;
/// without one, returns the whole text and leaves text empty.
std::string takeAfterLast(std::string& text, std::string_view set);
/// Returns the last n positions and leaves the others in text.
std::string takeRightChars(std::string& text, std::size_t n);
/// Returns the first n positions and leaves the others in text.
std::string takeLeftChars(std::string& text, std::size_t n);

/// Three-way byte comparison (-1, 0, 1) of the two lower-cased texts.
int compareIgnoreCase(std::string_view left, std::string_view right);

/// printf-style formatting; at most maxLength bytes are kept. The empty text for a null format or
/// when nothing is written.
std::string formatString(std::size_t maxLength, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace tavo::util
