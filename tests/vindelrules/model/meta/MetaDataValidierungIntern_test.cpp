#include "vindelrules/model/meta/MetaDataValidierungIntern.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/vindelrules/model/meta/MiniDatenart.h"
#include "vindelrules/model/meta/MetaFeld.h"

using namespace vindelrules_39_0;

namespace {

class MetaDataValidierungTest : public ::testing::Test {
protected:
    std::unique_ptr<MetaDatenartVZApp> mini_ = test::baueMini();
    const IMetaDataValidierung& sicht_ = mini_->getValidierungsSicht();
};

std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(MetaDataValidierungTest, NamesAndPathsAreTheModelsOwnTexts) {
    const std::string container = "/Auftrag/Posten";
    const std::string& feldname = sicht_.getFeldname(container);
    EXPECT_EQ(feldname, container);
    EXPECT_NE(&feldname, &container);
    EXPECT_EQ(sicht_.getFeldname("/Auftrag/Posten/Betrag"), "Betrag");
    EXPECT_EQ(sicht_.getPfadName("Betrag"), "/Auftrag/Posten/Betrag");
    EXPECT_EQ(sicht_.getPfadName(container), container);
    EXPECT_NE(&sicht_.getPfadName(container), &container);

    EXPECT_EQ(fehlerVon([&] { sicht_.getFeldname("/Auftrag/Fehlt"); }),
              "Feld </Auftrag/Fehlt> in Regelmenge nicht definiert");
    EXPECT_EQ(fehlerVon([&] { sicht_.getPfadName("Fehlt"); }), "Container <Fehlt> in Regelmenge nicht definiert");
    EXPECT_EQ(fehlerVon([&] { sicht_.getMetaFeld("Fehlt"); }), "The set of fields does not contain <Fehlt>.");
    EXPECT_EQ(fehlerVon([&] { sicht_.istExplicitlyMandatory("Fehlt"); }), "Feld <Fehlt> in Regelmenge nicht definiert");
    EXPECT_EQ(fehlerVon([&] { sicht_.getIndexFields("/Fehlt"); }), "Container </Fehlt> in Regelmenge nicht definiert");
}

TEST_F(MetaDataValidierungTest, FieldQuestions) {
    EXPECT_TRUE(sicht_.istFeld("Betrag"));
    EXPECT_TRUE(sicht_.istFeld("/Kunde/Name"));
    EXPECT_FALSE(sicht_.istFeld("/Kunde"));
    EXPECT_TRUE(sicht_.istContainer("/Kunde"));
    EXPECT_EQ(sicht_.getMaxIndicesFeldname("Betrag"), (Indices{1, 5, 3}));
    EXPECT_EQ(sicht_.getMaxIndicesContainer("/Auftrag/Posten/Detail"), (Indices{1, 5, 0}));
    EXPECT_EQ(sicht_.getValidierung("Name_K"), 6);
    EXPECT_TRUE(sicht_.istExplicitlyMandatory("/Kunde/Code"));
    EXPECT_TRUE(sicht_.istIndexField("Code"));
    EXPECT_FALSE(sicht_.istIndexField("Fehlt"));
    EXPECT_TRUE(sicht_.hatIndexFields());
    EXPECT_EQ(sicht_.getMaxZeile("Betrag"), 3);
    EXPECT_EQ(sicht_.getMaxZeile("Fehlt"), 0);
    EXPECT_EQ(sicht_.getMaxUSB("Nr"), 3);
    EXPECT_EQ(sicht_.getMaxUSB("Fehlt"), NUMBER_NONE);
    EXPECT_EQ(sicht_.getFormatDefinition("Betrag"), &mini_->feld("Betrag")->getFormat());
    EXPECT_EQ(sicht_.getFormatDefinition("Fehlt"), nullptr);
    EXPECT_EQ(&sicht_.getMetaFeld("Art"), mini_->feld("Art"));
}

TEST_F(MetaDataValidierungTest, GroupContents) {
    EXPECT_EQ(sicht_.getFeldnamen("/Auftrag/Posten"),
              (std::set<std::string>{"Art", "Betrag", "/Auftrag/Posten/Detail"}));
    EXPECT_TRUE(sicht_.getUnterContainer("/Fehlt").empty());
    EXPECT_TRUE(sicht_.getFelderDesContainers("/Fehlt").empty());
    EXPECT_TRUE(sicht_.getReferenzierteFelder("Fehlt").empty());
    EXPECT_EQ(sicht_.getUSBIndexFeldnamen(), (std::vector<std::string>{"Nr"}));
}

TEST_F(MetaDataValidierungTest, DataTypeQuestions) {
    EXPECT_EQ(sicht_.getDatenart(), "Mini");
    EXPECT_EQ(sicht_.getVZ(), "2020");
    EXPECT_EQ(sicht_.getVZJahr(), 2020);
    EXPECT_EQ(sicht_.getDezimaltrenner(), ',');
    EXPECT_FALSE(sicht_.istLomp());
    EXPECT_EQ(sicht_.getSortInfo().size(), 1u);

    ErlaubteZeichen zeichen{u'a', u'b'};
    mini_->getValidierungsSicht().setErlaubteZeichen(zeichen);
    mini_->getValidierungsSicht().setErlaubteZeichen(sicht_.getErlaubteZeichen());
    EXPECT_EQ(sicht_.getErlaubteZeichen(), zeichen);
}

TEST(MetaDataValidierung, YearIs2000UnlessTheDataTypeIsYearBased) {
    auto daten = test::miniDaten();
    daten.vzBasiert = false;
    const MetaDatenartVZApp datenart(daten, test::miniFelder(), test::miniRegeln(), test::miniContainer());
    EXPECT_EQ(datenart.getValidierungsSicht().getVZJahr(), 2000);
    EXPECT_EQ(datenart.getName(), "tavo_Mini_7_39.0.0");
}
