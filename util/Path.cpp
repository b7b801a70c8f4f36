/*
 * Builds, joins and takes apart paths as plain text with "\" between components. Text from outside
 * passes through withBackslashes, so the searches need to look for no "/". Joining and appending
 * reduce to the overloads that take a Path, while split, parentPath and replaceExtension find
 * their cuts with the position helpers at the top. Those helpers treat ":" as the end of a
 * component too, so that drive-relative paths such as 'C:a' come apart correctly. Only the
 * constructor for standard directories leaves the text and asks the file-system functions.
 */
#include "util/Path.h"

#include <algorithm>
#include <ostream>

#include "util/FileSystem.h"

namespace tavo::util {

namespace {

constexpr char kSeparator = '\\';

std::string withBackslashes(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '/', kSeparator);
    return result;
}

std::string_view orEmpty(const char* text) {
    // A string_view must not be built from a null pointer, so null is turned into the empty text
    // here.
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// One past the last ":" or "\", where the last component begins.
std::size_t nameStart(std::string_view text) {
    const std::size_t last = text.find_last_of(":\\");
    return last == std::string_view::npos ? 0 : last + 1;
}

// Position of the extension's ".", or npos; "." and ".." have none.
std::size_t extensionStart(std::string_view text, std::size_t start) {
    const std::string_view name = text.substr(start);
    if (name == "." || name == "..") return std::string_view::npos;
    const std::size_t dot = text.find_last_of('.');
    // The last dot of the whole text counts only if it lies in the last component:
    // 'C:\v1.2\readme' has no extension.
    return dot != std::string_view::npos && dot >= start ? dot : std::string_view::npos;
}

// Position of the separator that ends the root ('C:\' or '\\server\share\'), or npos.
std::size_t rootSeparator(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        return colon + 1 < text.size() && text[colon + 1] == kSeparator ? colon + 1 : std::string_view::npos;
    }
    if (!text.starts_with("\\\\")) return std::string_view::npos;
    // Starts behind the two leading separators. In '\\server\share\x' this finds the one after the
    // server, and the search below the one after the share; without the latter there is no root
    // separator.
    const std::size_t afterServer = text.find(kSeparator, 2);
    if (afterServer == std::string_view::npos) return std::string_view::npos;
    return text.find(kSeparator, afterServer + 1);
}

}  // namespace

Path::Path(std::string_view text) : text_(withBackslashes(text)) {}

Path::Path(const char* text) : Path(orEmpty(text)) {}

Path::Path(Standard kind) {
    switch (kind) {
        case Standard::TempDirectory:
            *this = tempDirectory();
            break;
        case Standard::CurrentDirectory:
            *this = currentDirectory();
            break;
    }
}

Path& Path::operator=(std::string_view text) {
    text_ = withBackslashes(text);
    return *this;
}

Path& Path::operator=(const char* text) {
    return *this = orEmpty(text);
}

Path& Path::append(const Path& other) {
    // The other text is converted already, so it can be added as it is.
    text_ += other.text_;
    return *this;
}

Path& Path::append(std::string_view text) {
    return append(Path(text));
}

Path& Path::append(const char* text) {
    return append(Path(text));
}

Path& Path::append(char c) {
    // Passes a view of length 1, since a single char has no terminator; a '/' still becomes "\".
    return append(std::string_view(&c, 1));
}

Path& Path::operator/=(const Path& component) {
    // The right side is never taken as a replacement, even if it is absolute: 'C:\a' and 'D:\b'
    // give 'C:\a\D:\b'. 'C:' and 'a' give 'C:\a', which is no longer drive-relative.
    if (!text_.empty() && !component.text_.empty() && !text_.ends_with(kSeparator) &&
        !component.text_.starts_with(kSeparator)) {
        text_ += kSeparator;
    }
    text_ += component.text_;
    return *this;
}

Path& Path::operator/=(std::string_view component) {
    return *this /= Path(component);
}

Path& Path::operator/=(const char* component) {
    return *this /= Path(component);
}

Path::Parts Path::split() const {
    Parts parts;
    const std::string_view s = text_;
    if (s.empty()) return parts;

    std::size_t driveEnd = 0;
    if (const std::size_t colon = s.find(':'); colon != std::string_view::npos) {
        // Index of the last character that belongs to the drive: 2 for 'C:\temp', 1 for 'C:a', and
        // 0 without a colon, which also protects a lone leading "\".
        driveEnd = colon + 1 < s.size() && s[colon + 1] == kSeparator ? colon + 1 : colon;
    }
    const std::size_t start = nameStart(s);
    const std::size_t dot = extensionStart(s, start);
    if (dot == std::string_view::npos) {
        parts.name = s.substr(start);
    } else {
        parts.extension = s.substr(dot);
        parts.name = s.substr(start, dot - start);
    }
    // Drops the separator before the name unless it belongs to the root: 'C:\temp\a.pdf' has start
    // 8 and gives 'C:\temp', while 'C:\a' has start 3 and keeps 'C:\'.
    if (start > 0) parts.directory = s.substr(0, driveEnd < start - 1 ? start - 1 : start);
    // 'C:\temp\' gets the name "."; for 'C:\' the directory already ends in the separator and the
    // name stays empty.
    if (s.ends_with(kSeparator) && !parts.directory.ends_with(kSeparator)) parts.name = ".";
    return parts;
}

std::string Path::filename() const {
    Parts parts = split();
    return parts.name + parts.extension;
}

Path Path::parentPath() const {
    std::string s = text_;
    if (s.ends_with(kSeparator)) s += '.';
    const std::size_t last = s.find_last_of(":\\");
    Path parent;
    if (last == std::string::npos) return parent;
    // An npos from rootSeparator cannot match, as last is a real position here. The parent of
    // 'C:\' is 'C:\' again, so a loop that climbs upwards must stop when the path no longer
    // changes.
    const bool keepSeparator = s[last] == ':' || last == rootSeparator(s);
    parent.text_ = s.substr(0, keepSeparator ? last + 1 : last);
    return parent;
}

Path& Path::replaceExtension(std::string_view newExtension) {
    const std::size_t dot = extensionStart(text_, nameStart(text_));
    // Erased before newExtension is read, so that view must not point into this path's own text.
    // For '.profile' this removes the whole name.
    if (dot != std::string::npos) text_.erase(dot);
    if (!newExtension.empty() && !newExtension.starts_with('.')) text_ += '.';
    text_ += withBackslashes(newExtension);
    return *this;
}

Path& Path::removeTrailingSeparator() {
    // Roots are not spared: 'C:\' becomes 'C:', which is a drive-relative path.
    if (text_.ends_with(kSeparator)) text_.pop_back();
    return *this;
}

Path operator+(const Path& path, const Path& other) {
    // Works on a copy, so the left operand stays unchanged; the other + and / operators do the
    // same.
    return Path(path).append(other);
}

Path operator+(const Path& path, std::string_view text) {
    return Path(path).append(text);
}

Path operator+(const Path& path, const char* text) {
    return Path(path).append(text);
}

Path operator+(const Path& path, char c) {
    return Path(path).append(c);
}

Path operator/(const Path& path, const Path& component) {
    return Path(path) /= component;
}

Path operator/(const Path& path, std::string_view component) {
    return Path(path) /= component;
}

Path operator/(const Path& path, const char* component) {
    return Path(path) /= component;
}

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << path.str();
}

}  // namespace tavo::util
