#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "util/Path.h"

/// File-system functions over the file API. Paths are texts in the file API's code page; a path of more
/// than kShortPathLimit bytes is passed in its UTF-16 long-path form. Every failure throws
/// tavo::exception::TavoException with the result code named at the function, so that a caller can pass
/// that code on; the functions hold no state between calls.
namespace tavo::util {

/// The longest path text that the file API takes in its narrow form.
inline constexpr std::size_t kShortPathLimit = 260;

/// Result codes of the file-system functions.
inline constexpr std::int32_t kResultPathConversion = 610001001;
inline constexpr std::int32_t kResultDirectoryUnknown = 610001014;
inline constexpr std::int32_t kResultAttributesUnreadable = 610001053;

enum class FileStatus : std::int32_t { NotFound = 0, File = 2, Directory = 3 };

/// What the path names: a directory, another object, or nothing. A path that does not exist, lies below
/// a file, is too long or cannot be a name answers NotFound; any other failure throws
/// kResultAttributesUnreadable with the system's error code in the message.
FileStatus fileStatus(const Path& path);
bool fileExists(const Path& path);

/// The absolute, normalised form of a path, worked out from the text alone, so the path need not exist;
/// the empty path gives the current directory. Throws kResultAttributesUnreadable when no such form fits
/// 32767 bytes.
Path canonicalPath(const Path& path);

/// The UTF-16 long-path form ("\\?\" and the canonical path; a network path without the prefix), zero-filled
/// to one element more than the narrow text has bytes, so it is always zero-terminated.
/// Throws kResultPathConversion when the text is not valid in the code page.
std::vector<char16_t> toWidePath(const Path& path);

/// The code-page text of a zero-terminated UTF-16 path; null gives the empty text. Throws
/// kResultDirectoryUnknown when the path holds a character that the code page cannot represent.
std::string toNarrowPath(const char16_t* path);

/// Throws kResultDirectoryUnknown when the system cannot tell the directory.
Path currentDirectory();
/// $TMPDIR when it is set and not empty, else /tmp; not checked for existence, so it never throws.
Path tempDirectory();

/// The form of a path text.
enum class PathKind : std::int32_t {
    Device = 0,    ///< '\\?\...' or '\\.\...': long-path or device form
    Network = 1,   ///< '\\server\share'
    Drive = 2,     ///< 'C:\...'
    Relative = 3,  ///< anything else, '\dir' (relative to the current drive) included
};
PathKind pathKind(const Path& path);
bool isAbsolutePath(const Path& path);

/// The text under which the operating system knows the path, for the calls of the standard library and of
/// the system that take a file name.
std::string nativePath(const Path& path);

/// The file of the module that contains the address, by default this library's own; the empty path when
/// no module contains it. moduleDirectory is its parentPath.
Path moduleFileName(const void* address = nullptr);
Path moduleDirectory(const void* address = nullptr);
/// The file of the process's main executable; the empty path when it cannot be read.
Path executableFileName();

}  // namespace tavo::util
