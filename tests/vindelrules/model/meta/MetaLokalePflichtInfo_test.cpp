#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/vindelrules/model/meta/MiniDatenart.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;

TEST(PflichtfeldSpezifikation, ReadsNameNumberAndIndices) {
    EXPECT_EQ(parsePflichtfeldSpezifikation("Betrag[1,2]"), (PflichtfeldSpec{"Betrag", {1, 2}, 1}));
    EXPECT_EQ(parsePflichtfeldSpezifikation("Betrag[-1][1,-1]"), (PflichtfeldSpec{"Betrag", {1, -1}, -1}));
    EXPECT_EQ(parsePflichtfeldListe("Art[1,-1];Betrag[1,-1,1]").size(), 2u);
    EXPECT_THROW(parsePflichtfeldSpezifikation("Betrag"), std::invalid_argument);
    EXPECT_THROW(parsePflichtfeldSpezifikation("Betrag[1,2"), std::invalid_argument);
    EXPECT_THROW(parsePflichtfeldSpezifikation("Betrag[1,x]"), boost::bad_lexical_cast);

    EXPECT_EQ(parseBereich("2-5"), (std::pair<std::int32_t, std::int32_t>{2, 5}));
    EXPECT_EQ(parseBereich(""), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_THROW(parseBereich("25"), std::invalid_argument);
}

namespace {

class LokalePflichtTest : public ::testing::Test {
protected:
    std::set<RtInternalIdentifier> werteAus(const MetaLokalePflichtInfo& regel,
                                            const std::vector<RtInternalIdentifier>& vorhanden) const {
        std::set<RtInternalIdentifier> ergebnis;
        regel.werteAus(vorhanden, NUMBER_NONE, ergebnis);
        return ergebnis;
    }

    std::unique_ptr<MetaDatenartVZApp> mini_ = test::baueMini();
    const IMetaDataValidierung& sicht_ = mini_->getValidierungsSicht();
};

}  // namespace

TEST_F(LokalePflichtTest, AnItemWithATypeNeedsAnAmountInItsFirstLine) {
    const MetaLokalePflichtInfo regel =
        erzeugeMetaLokalePflichtInfo(sicht_, "Art[1,-1]", "Betrag[-1][1,-1,1]", "1-1", "1-5");
    EXPECT_EQ(regel.getPlatzhalter(), (std::set<std::size_t>{1}));
    // Items 2 and 4 are present; item 3 is visited too, but has no type.
    const auto ergebnis = werteAus(
        regel, {RtInternalIdentifier("Art", {1, 2}, NUMBER_NONE), RtInternalIdentifier("Art", {1, 4}, NUMBER_NONE)});
    EXPECT_EQ(ergebnis, (std::set<RtInternalIdentifier>{RtInternalIdentifier("Betrag", {1, 2, 1}, NUMBER_NONE),
                                                        RtInternalIdentifier("Betrag", {1, 4, 1}, NUMBER_NONE)}));
}

TEST_F(LokalePflichtTest, WithoutConditionsTheEntriesAreAlwaysMandatory) {
    const MetaLokalePflichtInfo regel = erzeugeMetaLokalePflichtInfo(sicht_, "", "Nr[1,1]", "", "");
    EXPECT_EQ(werteAus(regel, {}), (std::set<RtInternalIdentifier>{RtInternalIdentifier("Nr", {1, 1}, NUMBER_NONE)}));
}

TEST_F(LokalePflichtTest, EntriesWithFewerIndicesThanTheRuleAreSkippedSafely) {
    // The rule iterates at level 2; one present identifier and one entry have a single index.
    const MetaLokalePflichtInfo regel = erzeugeMetaLokalePflichtInfo(sicht_, "", "Nr[1];Betrag[1,1,-1]", "1-1", "1-3");
    const auto ergebnis = werteAus(
        regel, {RtInternalIdentifier("Art", {1}, NUMBER_NONE), RtInternalIdentifier("Betrag", {1, 1, 2}, NUMBER_NONE)});
    EXPECT_EQ(ergebnis, (std::set<RtInternalIdentifier>{RtInternalIdentifier("Nr", {1}, NUMBER_NONE),
                                                        RtInternalIdentifier("Betrag", {1, 1, 2}, NUMBER_NONE)}));
}

TEST_F(LokalePflichtTest, MandatoryFieldsOfTheDataType) {
    const RtExternalIdentifier code("/Kunde/Code", Indices{2, 1}, NUMBER_NONE);
    const RtExternalIdentifier name("/Kunde/Name", Indices{2, 1}, NUMBER_NONE);
    const RtExternalIdentifier betrag("/Auftrag/Posten/Betrag", Indices{1, 1, 1}, NUMBER_NONE);
    const RtExternalIdentifier mitNummer1("/Auftrag/Nr", Indices{1, 1}, 1);
    const RtExternalIdentifier mitNummer2("/Auftrag/Datum", Indices{1, 1}, 2);
    const RtExternalIdentifier unbekannt("/Auftrag/Fehlt", Indices{1, 1}, NUMBER_NONE);

    // One root: its form-mandatory fields at the common first index.
    EXPECT_EQ(*mini_->pflichtFelderZu({&code, &name}),
              (std::vector<RtExternalIdentifier>{RtExternalIdentifier("/Kunde/Name", Indices{2, 0}, NUMBER_NONE)}));
    // Two roots: the mandatory fields of the tables.
    EXPECT_EQ(*mini_->pflichtFelderZu({&code, &betrag}),
              (std::vector<RtExternalIdentifier>{RtExternalIdentifier("/Auftrag/Datum", Indices{0, 0}, NUMBER_NONE)}));
    EXPECT_FALSE(mini_->pflichtFelderZu({}));
    EXPECT_FALSE(mini_->pflichtFelderZu({&mitNummer1, &mitNummer2}));
    EXPECT_THROW(mini_->pflichtFelderZu({&unbekannt}), std::invalid_argument);

    EXPECT_TRUE(mini_->getWertParams(KEY_PflichtFelder, {IdentifierSet{&unbekannt}}).empty());
    EXPECT_TRUE(mini_->getWertParams(KEY_PflichtFelder, {std::set<const IIdentifier*>{&unbekannt}}).empty());
    EXPECT_TRUE(mini_->getWertParams(KEY_PflichtFelder, {}).empty());
}

TEST_F(LokalePflichtTest, MandatoryFieldsAreAskedWithEitherKindOfSetAndNothingElse) {
    const RtExternalIdentifier code("/Kunde/Code", Indices{2, 1}, NUMBER_NONE);
    const RtExternalIdentifier name("/Kunde/Name", Indices{2, 1}, NUMBER_NONE);
    const std::vector<RtExternalIdentifier> erwartet{RtExternalIdentifier("/Kunde/Name", Indices{2, 0}, NUMBER_NONE)};
    for (const boost::any& menge :
         {boost::any(IdentifierSet{&code, &name}), boost::any(std::set<const IIdentifier*>{&code, &name})}) {
        const boost::any antwort = mini_->getWertParams(KEY_PflichtFelder, {menge});
        ASSERT_FALSE(antwort.empty()) << menge.type().name();
        EXPECT_EQ(boost::any_cast<std::vector<RtExternalIdentifier>>(antwort), erwartet);
    }

    for (const boost::any& anderes :
         {boost::any(std::string("kein Set")), boost::any(std::vector<RtExternalIdentifier>{code}),
          boost::any(static_cast<const IIdentifier*>(&code))}) {
        try {
            mini_->getWertParams(KEY_PflichtFelder, {anderes});
            ADD_FAILURE() << anderes.type().name();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(
                e.what(),
                "Falscher Datentyp fuer Parameter (erwartet: IdentifierSet oder std::set<const IIdentifier*>).");
        }
    }
}

TEST_F(LokalePflichtTest, LocalRulesOfTheDataTypeTakePart) {
    mini_->setAdditivPflichtfeld(
        {erzeugeMetaLokalePflichtInfo(sicht_, "Art[1,-1]", "Betrag[-1][1,-1,1]", "1-1", "1-5")});
    const RtExternalIdentifier art("/Auftrag/Posten/Art", Indices{1, 3}, NUMBER_NONE);
    EXPECT_EQ(*mini_->pflichtFelderZu({&art}),
              (std::vector<RtExternalIdentifier>{
                  RtExternalIdentifier("/Auftrag/Datum", Indices{1, 0}, NUMBER_NONE),
                  RtExternalIdentifier("/Auftrag/Posten/Betrag", Indices{1, 3, 1}, NUMBER_NONE)}));
}
