// Re-indexing a block for the print by the index fields of its repeated groups, on a tiny data type:
//
//   /Ums                once
//     Art      /Ums/Art             enumeration "1", "2" with one display text only
//     /Ums/Land         repeats 3 times, index field LandKz
//       LandKz  /Ums/Land/LandKz    enumeration "DE", "AT", shown as "Deutschland", "Österreich"
//       Betrag  /Ums/Land/Betrag    number; Kennzahl 41 for DE, 42 for AT
//     /Ums/Pos          repeats 3 times, index field PosKey
//       PosKey  /Ums/Pos/PosKey     open enumeration, so ordered by the block's values
//       PosText /Ums/Pos/PosText    text
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "comp/tavoqor2/print/PrintDaten.h"
#include "tests/comp/support/FakeHost.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatFactory.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

namespace tavo::qor2 {
namespace {

namespace iface = plugin2::iface;
namespace vr = vindelrules_39_0;

constexpr const char* kArtWerte[] = {"1", "2", nullptr};
constexpr const char* kArtTexte[] = {"eins", nullptr};
constexpr const char* kLandWerte[] = {"DE", "AT", nullptr};
constexpr const char* kLandTexte[] = {"Deutschland", "Österreich", nullptr};
constexpr const char* kPosWerte[] = {"a", "b", nullptr};
const vr::FormatDatenEnumeration kArt{.werte = kArtWerte, .oberflaechenwerte = kArtTexte};
const vr::FormatDatenEnumeration kLand{.werte = kLandWerte, .oberflaechenwerte = kLandTexte};
const vr::FormatDatenNichtAbgeschlosseneEnumeration kPos{.werte = kPosWerte};
const vr::FormatDatenZahl kZahl{};
const vr::FormatDatenString kText{};

std::unique_ptr<vr::MetaDatenartVZApp> baueDatenart() {
    namespace art = vr::FormatRecordArt;
    const vr::DatenartVZAppDaten datenart{
        .vrVersion = "39_0", .datenart = "DruckTest", .vz = 2021, .vzFuerDatumsErgaenzung = 2021};
    const std::vector<vr::ContainerDaten> container{
        {.pfad = "/Ums"},
        {.pfad = "/Ums/Land", .maxIndex = 3, .indexFelder = "LandKz"},
        {.pfad = "/Ums/Pos", .maxIndex = 3, .indexFelder = "PosKey"},
    };
    std::vector<vr::FeldDaten> felder{
        {.interneNr = 1, .uniqueName = "Art", .pfad = "/Ums/Art", .format = {art::kEnumeration, &kArt}},
        {.interneNr = 2, .uniqueName = "LandKz", .pfad = "/Ums/Land/LandKz", .format = {art::kEnumeration, &kLand}},
        {.interneNr = 3, .uniqueName = "Betrag", .pfad = "/Ums/Land/Betrag", .format = {art::kZahl, &kZahl}},
        {.interneNr = 4,
         .uniqueName = "PosKey",
         .pfad = "/Ums/Pos/PosKey",
         .format = {art::kNichtAbgeschlosseneEnumeration, &kPos}},
        {.interneNr = 5, .uniqueName = "PosText", .pfad = "/Ums/Pos/PosText", .format = {art::kString, &kText}},
    };
    felder[1].indexField = true;
    felder[3].indexField = true;
    felder[2].indexFieldRequired4SbKzQuery = "/Ums/Land/LandKz";
    felder[2].sbKz = {{.indexMuster = {1}, .sachbereich = "11", .kennzahl = "41"},
                      {.indexMuster = {2}, .sachbereich = "11", .kennzahl = "42"}};
    return std::make_unique<vr::MetaDatenartVZApp>(datenart, felder, std::vector<vr::RegelDaten>{}, container);
}

/// Only the meta model of a validator is read by the view.
class MetaValidator : public vr::IVRValidator {
public:
    void checkAll(const vr::IDaten*, const vr::ApplikationsBedingungen&, vr::IErgebnis*, const vr::ValidierungsModus&,
                  const vr::ILogger*) const override {}
    void check(const vr::IDaten*, const vr::IdentifierSet&, const vr::ApplikationsBedingungen&, vr::IErgebnis*,
               const vr::ValidierungsModus&, const vr::ILogger*) const override {}
    const vr::IMetaDatenartVZApp* getMeta() const override { return meta.get(); }
    boost::any getProperty(const std::string&) const override { return {}; }

    std::unique_ptr<vr::MetaDatenartVZApp> meta = baueDatenart();
};

using Eintrag = std::tuple<std::string, vr::Indices, std::string>;

struct Sortierung : ::testing::Test {
    fakes::FakeHost host;
    MetaValidator validator;
    QORDaten block;

    void mit(const std::vector<Eintrag>& eintraege) {
        for (const auto& [pfad, indizes, wert] : eintraege) block.setWert(QORIdentifier(pfad, indizes), wert);
    }
    std::vector<Eintrag> werte() const {
        std::vector<Eintrag> werte;
        for (const auto& [id, wert] : block.getWerte()) werte.emplace_back(id.getName(), id.getIndices(), wert);
        return werte;
    }
    std::unique_ptr<PrintDaten> view() {
        return std::make_unique<PrintDaten>(block, 0, 1, &validator, nullptr, "u.pdf", nullptr);
    }
};

TEST_F(Sortierung, GroupsMoveToTheRankOfTheirIndexValue) {
    mit({{"/Ums/Art", {1, 1}, "1"},
         {"/Ums/Land/LandKz", {1, 1, 1}, "AT"},
         {"/Ums/Land/Betrag", {1, 1, 1}, "10"},
         {"/Ums/Land/LandKz", {1, 2, 1}, "DE"},
         {"/Ums/Land/Betrag", {1, 2, 1}, "20"},
         {"/Ums/Pos/PosKey", {1, 1, 1}, "b"},
         {"/Ums/Pos/PosText", {1, 1, 1}, "zweites"},
         {"/Ums/Pos/PosKey", {1, 3, 1}, "a"},
         {"/Ums/Pos/PosText", {1, 3, 1}, "erstes"}});
    const std::unique_ptr<PrintDaten> daten = view();

    // The enumeration's order for /Ums/Land, the order of the values for the open enumeration of /Ums/Pos.
    const std::vector<Eintrag> expected{{"/Ums/Art", {1, 1}, "1"},
                                        {"/Ums/Land/Betrag", {1, 1, 1}, "20"},
                                        {"/Ums/Land/Betrag", {1, 2, 1}, "10"},
                                        {"/Ums/Land/LandKz", {1, 1, 1}, "Deutschland"},
                                        {"/Ums/Land/LandKz", {1, 2, 1}, "Österreich"},
                                        {"/Ums/Pos/PosKey", {1, 1, 1}, "a"},
                                        {"/Ums/Pos/PosKey", {1, 2, 1}, "b"},
                                        {"/Ums/Pos/PosText", {1, 1, 1}, "erstes"},
                                        {"/Ums/Pos/PosText", {1, 2, 1}, "zweites"}};
    EXPECT_EQ(werte(), expected);

    // The Kennzahl of an amount follows the country of its row.
    EXPECT_EQ(daten->getSbKzText(QORIdentifier("/Ums/Land/Betrag", {1, 1, 1})), "41");
    EXPECT_EQ(daten->getSbKzText(QORIdentifier("/Ums/Land/Betrag", {1, 2, 1})), "42");
    EXPECT_EQ(daten->getSbKz(QORIdentifier("/Ums/Land/Betrag", {1, 2, 1})), "11");
    EXPECT_TRUE(host.logger.at(iface::LOG_WARNING).empty());
}

// Two rows that would share an index keep their own, so that neither is lost; the display texts and the
// Kennzahlen by country still hold.
TEST_F(Sortierung, RowsThatWouldShareAnIndexKeepTheirIndices) {
    struct Case {
        std::vector<Eintrag> eintraege;
        std::vector<Eintrag> danach;
        std::vector<std::string> kennzahlen;  // of Betrag in rows 1 and 2
    };
    const Case kCases[] = {
        {{{"/Ums/Land/LandKz", {1, 1, 1}, "DE"},
          {"/Ums/Land/Betrag", {1, 1, 1}, "10"},
          {"/Ums/Land/LandKz", {1, 2, 1}, "DE"},
          {"/Ums/Land/Betrag", {1, 2, 1}, "20"}},
         {{"/Ums/Land/Betrag", {1, 1, 1}, "10"},
          {"/Ums/Land/Betrag", {1, 2, 1}, "20"},
          {"/Ums/Land/LandKz", {1, 1, 1}, "Deutschland"},
          {"/Ums/Land/LandKz", {1, 2, 1}, "Deutschland"}},
         {"41", "41"}},
        // AT would move row 1 to row 2, where a row without country stands.
        {{{"/Ums/Land/LandKz", {1, 1, 1}, "AT"},
          {"/Ums/Land/Betrag", {1, 1, 1}, "10"},
          {"/Ums/Land/Betrag", {1, 2, 1}, "20"}},
         {{"/Ums/Land/Betrag", {1, 1, 1}, "10"},
          {"/Ums/Land/Betrag", {1, 2, 1}, "20"},
          {"/Ums/Land/LandKz", {1, 1, 1}, "Österreich"}},
         {"42", ""}},
    };
    for (const Case& c : kCases) {
        block.setWerte({});
        host.logger.lines.clear();
        mit(c.eintraege);
        const std::unique_ptr<PrintDaten> daten = view();
        EXPECT_EQ(werte(), c.danach);
        EXPECT_EQ(daten->getSbKzText(QORIdentifier("/Ums/Land/Betrag", {1, 1, 1})), c.kennzahlen[0]);
        EXPECT_EQ(daten->getSbKzText(QORIdentifier("/Ums/Land/Betrag", {1, 2, 1})), c.kennzahlen[1]);
        EXPECT_EQ(host.logger.at(iface::LOG_WARNING).size(), 1U);
    }
}

TEST_F(Sortierung, EnumerationTextsOfTheField) {
    const std::unique_ptr<PrintDaten> daten = view();
    struct Case {
        const char* feld;
        const char* wert;
        const char* text;
    };
    const Case kCases[] = {
        {"/Ums/Land/LandKz", "AT", "Österreich"},
        {"/Ums/Land/LandKz", "CH", "CH"},
        {"/Ums/Art", "1", "1"},         // display texts that do not match the values
        {"/Ums/Land/Betrag", "5", ""},  // no enumeration
    };
    for (const auto& [feld, wert, text] : kCases) EXPECT_EQ(daten->getEnumerationText(feld, wert), text) << feld;
    EXPECT_EQ(host.logger.at(iface::LOG_WARNING),
              std::vector<std::string>{"Oberflaechenwerte sind inkonsistent für Feld /Ums/Art"});
    EXPECT_EQ(host.logger.at(iface::LOG_ERROR),
              std::vector<std::string>{"Oberflaechenwerte konnte nicht bestimmt werden, Feldname: /Ums/Land/Betrag"});
}

}  // namespace
}  // namespace tavo::qor2
