#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tavo::util {

/// A file path held as one text with "\" as its separator: every way of giving a path a text turns
/// each "/" into "\", and nothing else is normalised. The operations work on the text alone and
/// never fail; only the directory constructor asks the system (see FileSystem.h).
class Path {
public:
    /// The three pieces of a path's last component and what stands before it.
    struct Parts {
        std::string directory;
        std::string name;
        std::string extension;  ///< with its leading "."
    };

    /// The directories a path can be constructed as.
    enum class Standard : std::int32_t { TempDirectory = 0, CurrentDirectory = 1 };

    Path() = default;
    explicit Path(std::string_view text);
    explicit Path(const char* text);  // null counts as empty
    /// The named directory, as tempDirectory() or currentDirectory() give it (currentDirectory() may throw);
    /// an empty path for any other value.
    explicit Path(Standard kind);

    Path& operator=(std::string_view text);
    Path& operator=(const char* text);

    const std::string& str() const noexcept { return text_; }
    const std::string& toString() const noexcept { return text_; }
    const char* c_str() const noexcept { return text_.c_str(); }
    bool empty() const noexcept { return text_.empty(); }

    /// Adds the other text at the end without a separator.
    Path& append(const Path& other);
    Path& append(std::string_view text);
    Path& append(const char* text);
    Path& append(char c);

    /// Adds the other path as a further component: one "\" goes between them unless either is empty
    /// or the separator is already there on one side. Two separators where both sides bring one stay.
    Path& operator/=(const Path& component);
    Path& operator/=(std::string_view component);
    Path& operator/=(const char* component);

    /// Directory, name and extension of the last component: 'C:\temp\a.pdf' gives 'C:\temp', 'a' and '.pdf';
    /// '.profile' is all extension; "." and ".." are all name; a path ending in "\" has the name ".".
    /// The separator that ends a drive root ('C:\') or a lone leading "\" stays with the directory.
    Parts split() const;
    std::string extension() const { return split().extension; }
    std::string stem() const { return split().name; }
    std::string filename() const;

    /// The path without its last component; the separator that ends a drive root or the share of
    /// a '\\server\share' path stays, and so does the ":" of a drive-relative path ('C:a' gives 'C:').
    Path parentPath() const;
    /// Replaces the extension of the last component, or adds one; a "." is put in front unless the new
    /// extension is empty (which removes the old one) or has it already.
    Path& replaceExtension(std::string_view newExtension);
    /// Removes one "\" at the end.
    Path& removeTrailingSeparator();

    friend bool operator==(const Path&, const Path&) = default;
    /// Byte-wise comparison with the other text as it stands.
    friend bool operator==(const Path& path, std::string_view text) { return path.text_ == text; }
    friend bool operator==(const Path& path, const char* text) { return path == std::string_view(text ? text : ""); }

private:
    std::string text_;
};

Path operator+(const Path& path, const Path& other);
Path operator+(const Path& path, std::string_view text);
Path operator+(const Path& path, const char* text);
Path operator+(const Path& path, char c);
Path operator/(const Path& path, const Path& component);
Path operator/(const Path& path, std::string_view component);
Path operator/(const Path& path, const char* component);

std::ostream& operator<<(std::ostream& out, const Path& path);

}  // namespace tavo::util
