// The page description: the host's template setting as XML text or as a file, else the stored template.
#include "comp/tavoqor2/print/PrintUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/ustva/Druckvorlage.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/support/SourceFile.h"

namespace tavo::qor2 {
namespace {

namespace iface = plugin2::iface;

constexpr char kExtern[] = "tavo::qor2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";

std::string storedTemplateFile() {
    return test::readSourceFile("comp/ustva/print/2021_UStVA.xml");
}

struct PageDescription : ::testing::Test {
    fakes::FakeHost host;
    std::string description = "earlier text";
    std::filesystem::path folder;  // of this test alone, for the files that a setting names

    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "tavo-vorlage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    bool describe() {
        const ustva::GespeicherteDruckvorlage& stored = ustva::gespeicherteDruckvorlage();
        return PrintUtils::getPageDescription(nullptr, stored.stream, stored.komprimierteGroesse, *stored.info,
                                              description);
    }
    void setTemplate(const std::string& text) { host.settings.texts[setting::DRUCK_VORLAGE] = text; }
};

TEST_F(PageDescription, ASettingWithAnXmlDeclarationIsUsedVerbatim) {
    host.offersFileSystem = true;
    setTemplate("  <?xml version=\"1.0\"?><tavoprint/>");
    EXPECT_TRUE(describe());
    EXPECT_EQ(description, "  <?xml version=\"1.0\"?><tavoprint/>");
    EXPECT_EQ(host.files.objectsAlive, 0);
    EXPECT_TRUE(host.logger.has({iface::LOG_PROGRESS, kExtern}));
}

TEST_F(PageDescription, ASettingNamingAFileIsReadFromIt) {
    const std::filesystem::path file = folder / "vorlage.xml";
    std::ofstream(file) << "on disk";
    host.offersFileSystem = true;
    host.files.contents[file.string()] = "<?xml version=\"1.0\"?><tavoprint/>";
    setTemplate(file.string());

    EXPECT_TRUE(describe());
    EXPECT_EQ(description, "<?xml version=\"1.0\"?><tavoprint/>");
    EXPECT_EQ(host.files.objectsAlive, 0);
    EXPECT_TRUE(host.logger.has({iface::LOG_PROGRESS,
                                 "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                                 "Interpretiere sie als Dateipfad."}));
    EXPECT_TRUE(host.logger.has({iface::LOG_PROGRESS, kExtern}));
}

// Neither XML nor a file: the text goes to the engine as it is, which reports what it cannot read.
TEST_F(PageDescription, ASettingThatIsNoFileOrAnUnreadableFileStaysAsItIs) {
    const std::filesystem::path file = folder / "unlesbar.xml";
    std::ofstream(file) << "on disk";
    host.offersFileSystem = true;
    for (const std::string& text : {std::string("kein Pfad"), folder.string(), file.string()}) {
        setTemplate(text);
        EXPECT_TRUE(describe());
        EXPECT_EQ(description, text);
    }
    EXPECT_TRUE(
        host.logger.has({iface::LOG_ERROR, "Die Druckvorlage \"" + file.string() + "\" konnte nicht gelesen werden"}));
}

TEST_F(PageDescription, WithoutATemplateSettingTheStoredTemplateIsInflatedWhole) {
    const std::string stored = storedTemplateFile();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(ustva::druckvorlageInfo().unkomprimierteGroesse, static_cast<std::int32_t>(stored.size()));

    host.offersFileSystem = true;
    setTemplate("");
    EXPECT_TRUE(describe());
    EXPECT_EQ(description, stored);
    EXPECT_FALSE(host.logger.has({iface::LOG_PROGRESS, kExtern}));
    EXPECT_TRUE(host.logger.at(iface::LOG_ERROR).empty());
}

TEST_F(PageDescription, AHostWithoutTheSettingOrWithoutSettingsGetsTheStoredTemplate) {
    const std::string stored = storedTemplateFile();
    EXPECT_TRUE(describe());
    EXPECT_EQ(description, stored);
    const std::vector<std::string> kErrors{
        "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden",
        "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"};
    EXPECT_EQ(host.logger.at(iface::LOG_ERROR), kErrors);

    host.logger.lines.clear();
    host.offersSettings = false;
    EXPECT_TRUE(describe());
    EXPECT_EQ(description, stored);
    EXPECT_EQ(host.logger.at(iface::LOG_ERROR),
              std::vector<std::string>{"Kann Objekt fuer TAVO-Einstellungen nicht instanziieren"});
}

// A stored template that does not inflate must not reach the engine as a text of zero bytes.
TEST(PageDescriptionFault, AStreamThatDoesNotInflateAnswersFalseWithAnEmptyText) {
    fakes::FakeHost host;
    const DruckvorlageInfo info{"1.4", "UStVA", "2021", "2021_UStVA.xml", 100};
    const unsigned char kNoStream[] = {1, 2, 3, 4, 5, 6};
    std::string description = "earlier text";
    EXPECT_FALSE(PrintUtils::getPageDescription(nullptr, kNoStream, sizeof kNoStream, info, description));
    EXPECT_EQ(description, "");
    EXPECT_EQ(host.logger.at(iface::LOG_ERROR).back(),
              "Die gespeicherte Druckvorlage 2021_UStVA.xml konnte nicht entpackt werden, zlib-Code " +
                  std::to_string(Z_DATA_ERROR));

    // A template longer than its record says does not fit either.
    const ustva::GespeicherteDruckvorlage& stored = ustva::gespeicherteDruckvorlage();
    const DruckvorlageInfo tooSmall{"1.4", "UStVA", "2021", "2021_UStVA.xml", stored.info->unkomprimierteGroesse - 1};
    EXPECT_FALSE(
        PrintUtils::getPageDescription(nullptr, stored.stream, stored.komprimierteGroesse, tooSmall, description));
    EXPECT_EQ(description, "");
}

}  // namespace
}  // namespace tavo::qor2
