#include "util/Path.h"

#include <gtest/gtest.h>

#include <sstream>

using tavo::util::Path;

TEST(Path, EveryGivenTextHasBackslashes) {
    EXPECT_EQ(Path("C:/temp/a.pdf").str(), "C:\\temp\\a.pdf");
    EXPECT_EQ(Path(static_cast<const char*>(nullptr)).str(), "");
    Path path;
    path = "a/b";
    EXPECT_EQ(path, "a\\b");
    path.append("/c").append('/').append(std::string("d/e"));
    EXPECT_EQ(path, "a\\b\\c\\d\\e");
    EXPECT_EQ(Path("x") + "/y", "x\\y");
    EXPECT_NE(Path("a\\b"), "a/b");  // comparison is byte-wise, the other text is not converted
}

TEST(Path, AddingAComponentPutsOneSeparatorBetween) {
    struct Case {
        const char* path;
        const char* component;
        const char* expected;
    };
    const Case kCases[] = {
        {"C:\\a", "b", "C:\\a\\b"},
        {"C:\\a\\", "b", "C:\\a\\b"},
        {"C:\\a", "\\b", "C:\\a\\b"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"", "\\b", "\\b"},
        {"C:\\a\\", "\\b", "C:\\a\\\\b"},
        {"a", "b/c", "a\\b\\c"},
    };
    for (const auto& [path, component, expected] : kCases) {
        EXPECT_EQ(Path(path) / component, expected) << path << " / " << component;
        Path joined(path);
        joined /= Path(component);
        EXPECT_EQ(joined, expected) << path << " /= " << component;
    }
}

TEST(Path, SplitsIntoDirectoryNameAndExtension) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    const Case kCases[] = {
        {"C:/temp/a.pdf", "C:\\temp", "a", ".pdf"},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {"C:\\dir.d\\file", "C:\\dir.d", "file", ""},
        {"..", "", "..", ""},
        {".", "", ".", ""},
        {".profile", "", "", ".profile"},
        {"C:\\f", "C:\\", "f", ""},
        {"\\f", "\\", "f", ""},
        {"C:\\d\\f", "C:\\d", "f", ""},
        {"d\\f", "d", "f", ""},
        {"C:f.txt", "C:", "f", ".txt"},
        {"C:\\d\\", "C:\\d", ".", ""},
        {"C:\\", "C:\\", "", ""},
        {"", "", "", ""},
        {"\\\\server\\share\\x.y.z", "\\\\server\\share", "x.y", ".z"},
    };
    for (const auto& [path, directory, name, extension] : kCases) {
        const Path::Parts parts = Path(path).split();
        EXPECT_EQ(parts.directory, directory) << path;
        EXPECT_EQ(parts.name, name) << path;
        EXPECT_EQ(parts.extension, extension) << path;
    }
    EXPECT_EQ(Path("C:\\temp\\a.pdf").filename(), "a.pdf");
    EXPECT_EQ(Path("C:\\temp\\a.pdf").stem(), "a");
    EXPECT_EQ(Path("C:\\temp\\a.pdf").extension(), ".pdf");
}

TEST(Path, ParentPathKeepsTheRoot) {
    struct Case {
        const char* path;
        const char* parent;
    };
    const Case kCases[] = {
        {"C:\\a\\b", "C:\\a"},
        {"C:\\a", "C:\\"},
        {"C:\\", "C:\\"},
        {"C:\\a\\b\\", "C:\\a\\b"},
        {"C:a", "C:"},
        {"\\\\server\\share\\x", "\\\\server\\share\\"},
        {"\\\\server\\share\\", "\\\\server\\share\\"},
        {"\\\\?\\C:\\x", "\\\\?\\C:\\"},
        {"dir\\file", "dir"},
        {"file", ""},
    };
    for (const auto& [path, parent] : kCases) EXPECT_EQ(Path(path).parentPath(), parent) << path;
}

TEST(Path, ReplacesTheExtensionOfTheLastComponent) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case kCases[] = {
        {"a.txt", "pdf", "a.pdf"},
        {"a.txt", ".pdf", "a.pdf"},
        {"a", "pdf", "a.pdf"},
        {"a.txt", "", "a"},
        {"dir.d\\file", "x", "dir.d\\file.x"},
        {"a.b.c", "d", "a.b.d"},
    };
    for (const auto& [path, extension, expected] : kCases) {
        EXPECT_EQ(Path(path).replaceExtension(extension), expected) << path << " " << extension;
    }
}

TEST(Path, RemovesOneTrailingSeparatorAndWritesItsText) {
    EXPECT_EQ(Path("a\\\\").removeTrailingSeparator(), "a\\");
    EXPECT_EQ(Path("a").removeTrailingSeparator(), "a");
    std::ostringstream out;
    out << Path("a/b");
    EXPECT_EQ(out.str(), "a\\b");
}
