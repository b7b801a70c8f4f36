/*
 * Splits, joins, searches and rewrites texts, returning new strings and leaving the inputs
 * unchanged. Search texts are compared byte by byte, whereas functions that take a set walk the
 * text in steps of one UTF-8 character. removeAll() and endsWith() are the base for several of the
 * others.
 */
#include "util/StringUtils.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t position = 0;
    while (true) {
        const std::size_t separator = findFirstOf(text, separators, position);
        if (separator == npos) {
            // A separator at the very end leaves position at the text's size, which gives a last
            // empty part: "a," becomes "a" and "". The min keeps substr() from throwing for a
            // position past the end.
            parts.emplace_back(text.substr(std::min(position, text.size())));
            return parts;
        }
        parts.emplace_back(text.substr(position, separator - position));
        // Moves past the whole separator character, which may take several bytes.
        position = separator + detail::stepAt(text, separator).length;
    }
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    const std::size_t found = text.find(separator);
    // text is read again after this assignment, so it must not be a view into before.
    before = text.substr(0, found);
    after = found == std::string_view::npos ? std::string() : std::string(text.substr(found + separator.size()));
}

std::string joinAlternatives(const std::vector<std::string>& alternatives) {
    if (alternatives.empty()) return "{ leer! }";
    std::string joined = alternatives.front();
    // Stops ahead of the last element, which " oder " joins on; with two elements this loop does
    // nothing.
    for (std::size_t i = 1; i + 1 < alternatives.size(); ++i) joined.append(", ").append(alternatives[i]);
    if (alternatives.size() > 1) joined.append(" oder ").append(alternatives.back());
    return joined;
}

std::string joinKeys(const std::map<std::string, std::string>& map, std::string_view suffix) {
    std::string joined;
    for (const auto& entry : map) joined.append(entry.first).append(suffix);
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result(text);
    // An empty search text would match at every position and the loop would never end.
    if (search.empty()) return result;
    for (std::size_t p = result.find(search); p != std::string::npos; p = result.find(search, p)) {
        result.replace(p, search.size(), replacement);
        // Skipping the inserted text keeps a replacement that contains the search text from being
        // replaced again: "a" by "aa" ends after one pass.
        p += replacement.size();
    }
    return result;
}

std::string removeAll(std::string_view text, std::string_view search) {
    std::string result(text);
    if (search.empty()) return result;
    // Before an erasure there is no occurrence; a new one can only span the place of the erasure.
    for (std::size_t p = result.find(search); p != std::string::npos;) {
        result.erase(p, search.size());
        // Steps back to the earliest start of an occurrence across the gap. In "aabb" without
        // "ab", the erasure at 1 leaves "ab", the search restarts at 0 and the result is empty.
        // After an erasure at 5 of three bytes it restarts at 3.
        p = result.find(search, p >= search.size() ? p - search.size() + 1 : 0);
    }
    return result;
}

std::string removeChars(std::string_view text, std::string_view set) {
    // The set is decoded once, ahead of the loop, and not again for each character.
    const std::vector<char16_t> members = detail::setMembers(set);
    std::string result;
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (!detail::isMember(members, step)) result.append(text.substr(p, step.length));
        p += step.length;
    }
    return result;
}

std::string removeCodePoint(std::string_view text, char16_t codePoint) {
    std::string encoded;
    // Encoded first, so that the byte-wise removal can do the work.
    appendCodePoint(encoded, codePoint);
    return removeAll(text, encoded);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr() shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size check comes first because the unsigned subtraction would wrap around for a longer
    // suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool endsWithStrict(std::string_view text, std::string_view suffix) {
    return suffix.size() < text.size() && endsWith(text, suffix);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return startsWith(text, prefix) ? std::string(text) : std::string(prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return endsWith(text, suffix) ? std::string(text) : std::string(text).append(suffix);
}

bool contains(std::string_view text, std::string_view search) {
    return text.find(search) != std::string_view::npos;
}

std::size_t countChar(std::string_view text, char byte) {
    std::size_t count = 0;
    // Compares single bytes, so only characters encoded in one byte can be counted.
    for (const char c : text) count += c == byte ? 1 : 0;
    return count;
}

std::size_t findLast(std::string_view text, std::string_view search) {
    // An empty search text is found at the end and gives the text's size.
    return text.rfind(search);
}

std::size_t findInPrefix(std::string_view text, std::string_view search, std::size_t n) {
    if (search.empty()) return 0;
    if (text.empty() || n == 0) return npos;
    // The copy starts at the same first byte as text, so a position in it is valid in text too.
    return leftChars(text, n).find(search);
}

int compareIgnoreCase(std::string_view left, std::string_view right) {
    const int order = toLowerCase(left).compare(toLowerCase(right));
    // compare() promises only the sign of its result, which is reduced here to -1, 0 or 1.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): printf-style by contract; its format attribute has every call checked.
std::string formatString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) return {};
    // One byte more for the terminating zero that vsnprintf() writes.
    std::vector<char> buffer(maxLength + 1);
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    if (written <= 0) return {};
    // vsnprintf() returns the length of the untruncated output: nine characters at a maxLength of
    // 5 give 9, and the min keeps the 5 that are in the buffer. The cut counts bytes and may fall
    // inside a UTF-8 character.
    return std::string(buffer.data(), std::min(static_cast<std::size_t>(written), maxLength));
}

}  // namespace tavo::util
