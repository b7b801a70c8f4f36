/*
 * Cuts the payload element out of a stored XML file and runs it through the reader that the meta
 * object holds under a key. One path hands the parsed entries to the validator and expects no
 * result; the other hands them to the writer, reads the written text again and compares both
 * readings. A read fills objects whose addresses the caller passes, so they must exist before the
 * call, and the error list is checked before the parsed data are used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"
#include "tests/support/SourceFile.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/xml/ISteuerungsInformation.h"
#include "vindelrules/xml/IXMLReader.h"
#include "vindelrules/xml/IXMLWriter.h"

// The payload of a real transfer document, read with the data type's own reader, passes every rule and
// survives the data type's own writer.

using namespace tavo_ustva_2021;
using namespace tavo_ustva_2021::testing;
using namespace vindelrules_39_0;

namespace {

// Keeps what the reader finds about the document itself, apart from the entries: the round trip
// reads kind and version back through the getters after a read.
class Steuerung : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(std::string art) override { art_ = std::move(art); }
    void setVersion(std::string version) override { version_ = std::move(version); }
    const std::string& getAnhaengeVersion() const override { return anhaenge_; }
    void setAnhaengeVersion(std::string version) override { anhaenge_ = std::move(version); }

private:
    std::string art_;
    std::string version_;
    std::string anhaenge_;
};

/// The payload element of the stored transfer document.
std::string nutzdatenDesDokuments() {
    const std::string dokument = tavo::test::readSourceFile("tests/generated/data/voranmeldung.xml");
    const auto anfang = dokument.find("<Anmeldungssteuern");
    const auto ende = dokument.find("</Nutzdaten>");
    // Both markers must be found: with a missing end marker substr would silently return the rest
    // of the file, wrapper elements included.
    if (anfang == std::string::npos || ende == std::string::npos) throw std::runtime_error("Testdaten fehlen");
    // substr takes a length, not an end position: a start at 100 and an end at 350 give 250
    // characters, the payload's own closing tag among them.
    return dokument.substr(anfang, ende - anfang);
}

/// What one read of a payload gives.
struct Lesung {
    Steuerung steuerung;
    DatenImpl daten;
    Zusatzdaten zusatzdaten;
    std::vector<Einlesefehler> fehler;

    // The targets are members, so they are already constructed when the body passes their
    // addresses. Read errors stay in fehler; a caller has to look there before relying on daten.
    explicit Lesung(const std::string& nutzdaten) {
        const auto* reader = wertAls<const IXMLReader*>(Meta_tavo_ustva_2021::instance(), KEY_XMLReader);
        const Protokoll protokoll;
        reader->read(nutzdaten, {&steuerung, &daten, &zusatzdaten, nullptr}, &protokoll, &fehler);
    }
};

}  // namespace

TEST(Transferdokument, TheStoredReturnPassesInSilence) {
    const auto* reader = wertAls<const IXMLReader*>(Meta_tavo_ustva_2021::instance(), KEY_XMLReader);
    Steuerung steuerung;
    DatenImpl daten;
    Zusatzdaten zusatzdaten;
    std::vector<Einlesefehler> fehler;
    const Protokoll protokoll;
    reader->read(nutzdatenDesDokuments(), {&steuerung, &daten, &zusatzdaten, nullptr}, &protokoll, &fehler);
    ASSERT_TRUE(fehler.empty());
    // The fixed count keeps the check below from passing merely because little or nothing was
    // read.
    ASSERT_EQ(daten.getEintraege().size(), 18u);

    Ergebnisse ergebnisse;
    validator().checkAll(&daten, {}, &ergebnisse, modus(ValidierungsModus::ALLE), &protokoll);
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // unexpected entries.
    EXPECT_EQ(ergebnisse.eintraege, std::vector<Eintrag>{});
}

TEST(Transferdokument, ThePayloadSurvivesWritingAndReadingAgain) {
    const Lesung erste(nutzdatenDesDokuments());
    ASSERT_TRUE(erste.fehler.empty());
    ASSERT_EQ(erste.daten.getEintraege().size(), 18u);

    const auto* writer = wertAls<const IXMLWriter*>(Meta_tavo_ustva_2021::instance(), KEY_XMLWriter);
    std::string geschrieben;
    writer->write(geschrieben, &erste.daten, &erste.zusatzdaten, {}, 0);

    const Lesung zweite(geschrieben);
    EXPECT_TRUE(zweite.fehler.empty());
    // Compared with a literal because two readings that both lost the kind would still equal each
    // other.
    EXPECT_EQ(zweite.steuerung.getArt(), "Anmeldungssteuern");
    EXPECT_EQ(zweite.steuerung.getVersion(), erste.steuerung.getVersion());
    EXPECT_EQ(zweite.zusatzdaten, erste.zusatzdaten);
    EXPECT_EQ(zweite.daten.getEintraege(), erste.daten.getEintraege());
}
