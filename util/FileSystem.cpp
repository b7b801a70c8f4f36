#include "util/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Directories.h"
#include "platform/FileAttributes.h"
#include "platform/FullPath.h"
#include "platform/ModuleFile.h"
#include "platform/NativePath.h"
#include "util/TavoException.h"

namespace tavo::util {

using exception::TavoException;

namespace {

constexpr std::size_t kFullPathBufferSize = 32767;

// The failures that mean "there is no such object" rather than "the question could not be asked".
bool meansNotFound(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL;
}

std::string errorCode(int error) {
    return std::to_string(static_cast<unsigned>(error));
}

}  // namespace

FileStatus fileStatus(const Path& path) {
    platform::FileAttributes attributes;
    if (path.str().size() <= kShortPathLimit) {
        attributes = platform::readFileAttributes(path.str());
    } else {
        const std::vector<char16_t> wide = toWidePath(path);
        attributes = platform::readFileAttributes(std::u16string_view(wide.data(), wide.size()));
    }
    if (attributes.error == 0) return attributes.directory ? FileStatus::Directory : FileStatus::File;
    if (meansNotFound(attributes.error)) return FileStatus::NotFound;
    throw TavoException(kResultAttributesUnreadable, "Die Dateiattribute von " + path.str() +
                                                         " konnten nicht gelesen werden, Systemfehlercode " +
                                                         errorCode(attributes.error));
}

bool fileExists(const Path& path) {
    return fileStatus(path) != FileStatus::NotFound;
}

Path canonicalPath(const Path& path) {
    if (path.empty()) return currentDirectory();
    const auto full = platform::fullPath(path.str(), kFullPathBufferSize);
    if (!full) {
        throw TavoException(kResultAttributesUnreadable,
                            "Der Dateipfad von \"" + path.str() + "\" konnte nicht kanonisiert werden");
    }
    return Path(*full);
}

std::vector<char16_t> toWidePath(const Path& path) {
    const std::string& text = path.str();
    const std::string longForm =
        text.starts_with("\\\\") ? canonicalPath(path).str() : "\\\\?\\" + canonicalPath(path).str();
    const auto wide = platform::codePageToUtf16(longForm);
    if (!wide) {
        throw TavoException(kResultPathConversion, "Fehler bei der Pfadkonvertierung von " + text +
                                                       " nach UTF-16, Systemfehlercode " +
                                                       errorCode(platform::kCodePageConversionError));
    }
    std::vector<char16_t> result(longForm.size() + 1, u'\0');
    std::copy(wide->begin(), wide->end(), result.begin());
    return result;
}

std::string toNarrowPath(const char16_t* path) {
    if (path == nullptr) return {};
    const auto narrow = platform::utf16ToCodePage(path);
    if (!narrow) {
        throw TavoException(kResultDirectoryUnknown,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return *narrow;
}

Path currentDirectory() {
    const platform::DirectoryQuery current = platform::currentDirectory();
    if (current.error != 0) {
        throw TavoException(
            kResultDirectoryUnknown,
            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " + errorCode(current.error));
    }
    return Path(current.path);
}

Path tempDirectory() {
    return Path(platform::tempDirectory());
}

PathKind pathKind(const Path& path) {
    const std::string_view s = path.str();
    if (s.size() <= 2) return PathKind::Relative;
    if (s.starts_with("\\\\")) return s[2] == '?' || s[2] == '.' ? PathKind::Device : PathKind::Network;
    const bool letter = (s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z');
    return letter && s[1] == ':' && s[2] == '\\' ? PathKind::Drive : PathKind::Relative;
}

bool isAbsolutePath(const Path& path) {
    return pathKind(path) != PathKind::Relative;
}

std::string nativePath(const Path& path) {
    return platform::toNativePath(path.str());
}

Path moduleFileName(const void* address) {
    // An object of the library itself finds the library's module.
    static constexpr char kAnchor = 0;
    return Path(platform::moduleFileName(address != nullptr ? address : &kAnchor));
}

Path moduleDirectory(const void* address) {
    return moduleFileName(address).parentPath();
}

Path executableFileName() {
    return Path(platform::executableFileName());
}

}  // namespace tavo::util
