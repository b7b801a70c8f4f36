#include "util/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/NativePath.h"
#include "util/TavoException.h"

namespace fs = std::filesystem;
using tavo::exception::TavoException;
using tavo::util::FileStatus;
using tavo::util::Path;

namespace {

// A fresh directory per test, removed afterwards; its path in the plug-in's "\" form is root().
class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "tavo-fs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    Path root() const { return Path(dir_.string()); }
    Path touch(const std::string& name) const {
        std::ofstream(dir_ / name) << "x";
        return root() / name;
    }

    fs::path dir_;
};

// The text of a TavoException's message and its code, for comparing in one go.
template <typename F>
std::pair<std::int32_t, std::string> failureOf(F&& call) {
    try {
        call();
    } catch (const TavoException& e) {
        return {e.resultCode(), e.message()};
    }
    return {0, "no exception"};
}

}  // namespace

TEST_F(FileSystemTest, StatusTellsDirectoryFileAndNothing) {
    const Path file = touch("a.pdf");
    EXPECT_EQ(tavo::util::fileStatus(root()), FileStatus::Directory);
    EXPECT_EQ(tavo::util::fileStatus(file), FileStatus::File);
    EXPECT_TRUE(tavo::util::fileExists(file));

    const Path kNothing[] = {
        root() / "missing.pdf",             // ENOENT
        root() / "missing\\below",          // ENOENT on the way
        file / "below",                     // ENOTDIR
        root() / std::string(300, 'n'),     // ENAMETOOLONG
        Path(std::string("a.pdf\0.x", 8)),  // a zero byte names nothing, not "a.pdf"
    };
    for (const Path& path : kNothing) {
        EXPECT_EQ(tavo::util::fileStatus(path), FileStatus::NotFound) << path;
        EXPECT_FALSE(tavo::util::fileExists(path)) << path;
    }
}

TEST_F(FileSystemTest, StatusThrowsForOtherFailures) {
    fs::create_symlink(dir_ / "loop", dir_ / "loop");
    const Path loop = root() / "loop";
    EXPECT_EQ(failureOf([&] { tavo::util::fileStatus(loop); }),
              std::make_pair(610001053, "Die Dateiattribute von " + loop.str() +
                                            " konnten nicht gelesen werden, Systemfehlercode 40"));
}

TEST_F(FileSystemTest, LongPathsGoThroughTheWideForm) {
    // Nested directories whose "\" text is exactly 260 bytes, and one byte more.
    const Path parent = root() / std::string(100, 'a');
    ASSERT_LT(parent.str().size(), 250U) << "the temporary directory lies too deep for this test";
    const std::size_t rest = 260 - parent.str().size() - 1;
    const Path exact = parent / std::string(rest, 'b');
    const Path longer = parent / std::string(rest + 1, 'c');
    ASSERT_EQ(exact.str().size(), 260U);
    ASSERT_EQ(longer.str().size(), 261U);
    fs::create_directories(tavo::platform::toNativePath(exact.str()));
    fs::create_directories(tavo::platform::toNativePath(longer.str()));

    EXPECT_EQ(tavo::util::fileStatus(exact), FileStatus::Directory);
    EXPECT_EQ(tavo::util::fileStatus(longer), FileStatus::Directory);
    EXPECT_EQ(tavo::util::fileStatus(longer / "missing"), FileStatus::NotFound);
    // The wide form is the canonical path, so ".." in a long path is resolved before the system sees it.
    EXPECT_EQ(tavo::util::fileStatus(longer / "missing\\.."), FileStatus::Directory);
}

TEST_F(FileSystemTest, CanonicalPathIsLexical) {
    const Path cwd = tavo::util::currentDirectory();
    EXPECT_EQ(tavo::util::canonicalPath(Path()), cwd);
    EXPECT_EQ(tavo::util::canonicalPath(Path("missing/../b/./c\\\\d")), cwd / "b\\c\\d");
    EXPECT_EQ(tavo::util::canonicalPath(root() / "x\\..\\y\\"), root() / "y");
    EXPECT_EQ(tavo::util::canonicalPath(Path("/../..")), "\\");
    EXPECT_EQ(tavo::util::canonicalPath(Path("\\\\?\\/tmp/x")), "\\tmp\\x");

    const Path tooLong(std::string(40000, 'x'));
    EXPECT_EQ(failureOf([&] { tavo::util::canonicalPath(tooLong); }),
              std::make_pair(610001053, "Der Dateipfad von \"" + tooLong.str() + "\" konnte nicht kanonisiert werden"));
}

TEST(FileSystem, WidePathIsTheZeroFilledLongForm) {
    const std::vector<char16_t> wide = tavo::util::toWidePath(Path("/t/\xC3\xA4\xF0\x9F\x98\x80"));
    const std::u16string expected = u"\\\\?\\\\t\\\u00E4\U0001F600";
    // One element more than the narrow long form has bytes: 4 + 3 + 2 + 4 bytes.
    ASSERT_EQ(wide.size(), 4U + 3U + 2U + 4U + 1U);
    EXPECT_EQ(std::u16string(wide.data()), expected);
    EXPECT_EQ(wide.back(), u'\0');

    // A network path is taken without the prefix.
    const std::vector<char16_t> network = tavo::util::toWidePath(Path("\\\\server\\share"));
    EXPECT_EQ(std::u16string(network.data()), u"\\server\\share");

    const Path broken("/t/\xC3");
    EXPECT_EQ(failureOf([&] { tavo::util::toWidePath(broken); }),
              std::make_pair(610001001, std::string("Fehler bei der Pfadkonvertierung von \\t\\\xC3"
                                                    " nach UTF-16, Systemfehlercode 84")));
    // Stray, overlong, surrogate, out-of-range and truncated sequences are no text of the code page.
    for (const char* bytes : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"}) {
        EXPECT_EQ(failureOf([&] { tavo::util::toWidePath(Path(std::string("/t/") + bytes)); }).first, 610001001)
            << bytes;
    }
}

TEST(FileSystem, NarrowPathIsTheCodePageText) {
    EXPECT_EQ(tavo::util::toNarrowPath(nullptr), "");
    EXPECT_EQ(tavo::util::toNarrowPath(u"C:\\\u00E4\U0001F600"), "C:\\\xC3\xA4\xF0\x9F\x98\x80");
    const char16_t kLoneSurrogates[][3] = {{u'a', 0xD800, 0}, {0xDC00, u'a', 0}};
    for (const char16_t* path : kLoneSurrogates) {
        EXPECT_EQ(failureOf([&] { tavo::util::toNarrowPath(path); }),
                  std::make_pair(
                      610001014,
                      std::string("Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind")));
    }
}

TEST(FileSystem, PathKindReadsTheTextsForm) {
    using tavo::util::PathKind;
    const std::pair<const char*, PathKind> kCases[] = {
        {"\\\\?\\C:\\x", PathKind::Device}, {"\\\\.\\pipe", PathKind::Device}, {"\\\\server\\s", PathKind::Network},
        {"C:\\x", PathKind::Drive},         {"z:\\", PathKind::Drive},         {"C:x", PathKind::Relative},
        {"1:\\x", PathKind::Relative},      {"\\\\?", PathKind::Device},       {"\\\\", PathKind::Relative},
        {"\\dir", PathKind::Relative},      {"", PathKind::Relative},
    };
    for (const auto& [text, kind] : kCases) {
        EXPECT_EQ(tavo::util::pathKind(Path(text)), kind) << text;
        EXPECT_EQ(tavo::util::isAbsolutePath(Path(text)), kind != PathKind::Relative) << text;
    }
}

TEST(FileSystem, DirectoriesComeFromTheSystem) {
    EXPECT_EQ(tavo::util::currentDirectory(), Path(fs::current_path().string()));
    EXPECT_EQ(Path(Path::Standard::CurrentDirectory), tavo::util::currentDirectory());

    const char* saved = std::getenv("TMPDIR");
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("TMPDIR", "/var/tmp/x", 1);
    EXPECT_EQ(tavo::util::tempDirectory(), "\\var\\tmp\\x");
    EXPECT_EQ(Path(Path::Standard::TempDirectory), "\\var\\tmp\\x");
    ::setenv("TMPDIR", "", 1);
    EXPECT_EQ(tavo::util::tempDirectory(), "\\tmp");
    if (saved != nullptr) {
        ::setenv("TMPDIR", savedValue.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_EQ(Path(static_cast<Path::Standard>(7)), "");
}

TEST(FileSystem, ModuleAndExecutableFileNames) {
    // The library is linked into this test program, so both name the program.
    const Path program(fs::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(tavo::util::executableFileName(), program);
    EXPECT_EQ(tavo::util::moduleFileName(), program);
    EXPECT_EQ(tavo::util::moduleDirectory(), program.parentPath());
    static const int kHere = 0;
    EXPECT_EQ(tavo::util::moduleFileName(&kHere), program);
    EXPECT_EQ(tavo::util::moduleFileName(reinterpret_cast<const void*>(16)), "");
}

TEST_F(FileSystemTest, NativePathNamesTheFileThatTheSystemOpens) {
    const Path file = root() / "nativ.pdf";
    std::ofstream(nativePath(file)) << "%PDF";
    EXPECT_EQ(fileStatus(file), FileStatus::File);
    EXPECT_TRUE(fs::exists(dir_ / "nativ.pdf"));
}
