/*
 * Prints the fixture's page description through an engine that is given no page writer of the
 * test's, so a real PDF lands on disk. SetUp makes a folder named after the process id, printTo
 * prints into it under a backslash path, and TearDown removes it with its contents. One test reads
 * the file back; the other aims at a subfolder that does not exist.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/host/standin/print/PrintEngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace tavo::standin::print;
using namespace tavo::standin::print::testing;

/// The print data's file names are in the plug-in's form, with backslashes.
std::string pluginPath(const fs::path& path) {
    // For example, /tmp/a/block.pdf becomes \tmp\a\block.pdf, which the engine has to turn back
    // before it can open the file.
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// The engine as the host builds it, with the real page writer, into a folder of its own.
class PrintEngineHaruTest : public PrintEngineTest {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tavo-print-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::int32_t printTo(const std::string& fileName) {
        FakePrintDaten daten(defaultFields(), vorgang_.transferDaten);
        daten.pdfDateiname = fileName;
        PrintEngine engine;
        const auto factory = makeTestFactory();
        return engine.createPdf(vorgang_, daten, *factory, kPageDescription, false, 0, 0);
    }

    fs::path folder_;
};

TEST_F(PrintEngineHaruTest, WritesThePdfToTheNativeFormOfItsFileName) {
    ASSERT_EQ(printTo(pluginPath(folder_ / "block.pdf")), kPrintOk) << log_.str();
    std::ifstream in(folder_ / "block.pdf", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(content.starts_with("%PDF-"));
    // A path left with its backslashes, or a leftover helper file, would show as another entry
    // here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PrintEngineHaruTest, AFileThatCannotBeWrittenGivesItsCode) {
    // Nobody creates the folder fehlt, and the last check shows that the engine does not either.
    EXPECT_EQ(printTo(pluginPath(folder_ / "fehlt" / "block.pdf")), kPdfNotWritten);
    EXPECT_TRUE(hasErrorLine("the PDF cannot be written to")) << log_.str();
    EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
