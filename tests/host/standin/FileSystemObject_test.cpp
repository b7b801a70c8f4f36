/*
 * Exercises the file object on real files in a temporary folder. The central path is setPath,
 * create, release: create makes an empty probe file, and release deletes it only while it is still
 * the untouched file that this object made. The remaining tests cover reading, path texts with
 * backslashes, and a folder that does not exist.
 */
#include "host/standin/FileSystemObject.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/api/IFileSystemObject.h"

namespace {

namespace fs = std::filesystem;
namespace iface = tavo::plugin2::iface;
using tavo::standin::FileSystemObject;

// A folder of its own per test, removed afterwards.
class FileSystemObjectTest : public testing::Test {
protected:
    // Process id and test name together keep parallel runs and different tests out of each other's
    // folder.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tavo-fs-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    // GoogleTest calls this after a failed ASSERT too, so files left by a broken test also go.
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Reads in binary mode to compare the exact bytes. A file that cannot be opened gives an empty
    // string.
    static std::string content(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path folder_;
};

TEST_F(FileSystemObjectTest, ReleaseRemovesTheProbeThatCreateMade) {
    FileSystemObject file;
    file.setPath(path("probe.pdf"));
    EXPECT_FALSE(file.checkAccess(iface::ACCESS_EXISTS));
    ASSERT_TRUE(file.create());
    EXPECT_TRUE(file.checkAccess(iface::ACCESS_EXISTS));
    EXPECT_TRUE(file.checkAccess(iface::ACCESS_WRITE));
    // Release reports true only when it removed the probe, so the second call below, with nothing
    // left to remove, returns false.
    EXPECT_TRUE(file.release(0));
    EXPECT_FALSE(fs::exists(path("probe.pdf")));
    EXPECT_FALSE(file.release(0));
}

TEST_F(FileSystemObjectTest, CreateNeverTouchesAnExistingFile) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // object looks at the file.
    std::ofstream(path("old.pdf")) << "kept";
    FileSystemObject file;
    file.setPath(path("old.pdf"));
    EXPECT_FALSE(file.create());
    // Since create failed, the object has no probe of its own, and release must leave the file
    // alone.
    EXPECT_FALSE(file.release(0));
    EXPECT_EQ(content(path("old.pdf")), "kept");
}

TEST_F(FileSystemObjectTest, ReleaseKeepsAProbeThatWasWrittenToOrReplaced) {
    FileSystemObject written;
    written.setPath(path("written.pdf"));
    ASSERT_TRUE(written.create());
    // Same file as the probe, but now four bytes long, which is enough for release to keep it.
    std::ofstream(path("written.pdf")) << "%PDF";
    EXPECT_FALSE(written.release(0));
    EXPECT_EQ(content(path("written.pdf")), "%PDF");

    FileSystemObject replaced;
    replaced.setPath(path("replaced.pdf"));
    ASSERT_TRUE(replaced.create());
    // Another empty file, made while the probe exists, takes the probe's name.
    std::ofstream(path("other.pdf")).close();
    fs::rename(path("other.pdf"), path("replaced.pdf"));
    // Name and size equal those of the probe, so neither can give the swap away. Release has to
    // recognise that this is a different file.
    EXPECT_FALSE(replaced.release(0));
    EXPECT_TRUE(fs::exists(path("replaced.pdf")));
}

TEST_F(FileSystemObjectTest, TakesThePlugInsPathTextsAndReadsFiles) {
    std::ofstream(path("vorlage.xml")) << "<Vorlage/>";
    FileSystemObject file;
    std::string backslashed = path("vorlage.xml");
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    file.setPath(backslashed);
    // The path text comes back exactly as it was set, although reading finds the file behind the
    // backslashes.
    EXPECT_EQ(file.getPath(), backslashed);
    std::string read;
    ASSERT_TRUE(file.readFile(read));
    EXPECT_EQ(read, "<Vorlage/>");

    file.setPath(path("fehlt.xml"));
    // Filled beforehand to show that a failed read leaves the caller's string as it was.
    read = "unchanged";
    EXPECT_FALSE(file.readFile(read));
    EXPECT_EQ(read, "unchanged");
}

// The missing parent folder is not created on the way, and a path below it does not count as
// writable.
TEST_F(FileSystemObjectTest, CannotCreateInAMissingFolder) {
    FileSystemObject file;
    file.setPath(path("fehlt/probe.pdf"));
    EXPECT_FALSE(file.create());
    EXPECT_FALSE(file.checkAccess(iface::ACCESS_WRITE));
}

}  // namespace
