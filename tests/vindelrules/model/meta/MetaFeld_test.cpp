#include "vindelrules/model/meta/MetaFeld.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/vindelrules/model/meta/MiniDatenart.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/DarstellungsInformation.h"
#include "vindelrules/model/MetaWert.h"

using namespace vindelrules_39_0;

namespace {

class MetaFeldTest : public ::testing::Test {
protected:
    const MetaFeld& feld(const std::string& name) const { return *mini_->feld(name); }

    std::unique_ptr<MetaDatenartVZApp> mini_ = test::baueMini();
};

std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(MetaFeldTest, StoredAndDerivedValues) {
    const MetaFeld& betrag = feld("Betrag");
    EXPECT_EQ(betrag.getName(), "Betrag");
    EXPECT_EQ(wertAls<std::string>(betrag, KEY_PfadName), "/Auftrag/Posten/Betrag");
    EXPECT_EQ(wertAls<Indices>(betrag, KEY_MaxIndices), (Indices{1, 5, 3}));
    EXPECT_EQ(wertAls<std::int32_t>(betrag, KEY_Validierung), 3);
    EXPECT_EQ(wertAls<char>(betrag, KEY_DezimalTrenner), ',');
    EXPECT_EQ(wertAls<const IMetaFeld*>(betrag, KEY_IndexFieldRequired4SbKzQuery), &feld("Art"));
    EXPECT_EQ(wertAls<std::string>(betrag, KEY_Feldtyp), "GeldBetragMitCent");
    EXPECT_TRUE(betrag.getWert(KEY_InterneNr).empty());
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
    EXPECT_TRUE(wertAls<Kategorien>(betrag, KEY_EnumerationCategoryValues).empty());
    EXPECT_THROW(betrag.getWert(KEY_Vordruck), SchluesselNichtDefiniertException);
    EXPECT_THROW(betrag.getWert(KEY_WertTransformation), SchluesselNichtDefiniertException);

    // A list that holds only 0 makes the field mandatory for its data type, but not "Pflichtfeld".
    EXPECT_FALSE(wertAls<bool>(feld("Datum"), KEY_Pflichtfeld));
    EXPECT_TRUE(wertAls<bool>(feld("Name_K"), KEY_VordruckPflichtfeld));
    EXPECT_EQ(feld("Name_K").getVordruckPflichtIndizes(), (Indices{2}));
}

TEST_F(MetaFeldTest, EnumerationLengthsTextAndCategories) {
    const MetaFeld& art = feld("Art");
    EXPECT_EQ(wertAls<std::int32_t>(art, KEY_MinLaenge), 1);
    EXPECT_EQ(wertAls<std::int32_t>(art, KEY_MaxLaenge), 3);
    EXPECT_FALSE(wertAls<std::string>(art, KEY_Fehlertext).empty());
    const auto& kategorien =
        wertAls<std::map<std::string, std::map<std::string, std::string>>>(art, KEY_EnumerationCategoryValues);
    EXPECT_EQ(kategorien.at("BB").at("Gruppe"), "zwei");
}

TEST_F(MetaFeldTest, KennzahlByIndicesAndIndexFieldValue) {
    const MetaFeld& betrag = feld("Betrag");
    struct Fall {
        Indices indices;
        const char* wert;
        const char* kennzahl;
    };
    const Fall kFaelle[] = {
        {{1, 1, 1}, "A", "K-A"},   {{1, 4, 1}, "BB", "K-BB"},  // the value of Art chooses the instance
        {{1, 1, 3}, "BB", "K-BB"},                             // every line reads as line 1
        {{1, 1, 1}, "CCC", ""},                                // no record for that instance
        {{1, 1, 1}, "D", ""},                                  // not a value of Art
        {{1, 1, 1}, "", ""},                                   // an index field needs a value
        {{1, 6, 1}, "A", ""},                                  // beyond the group's largest index
        {{1, 0, 1}, "A", ""},      {{1, 1}, "A", ""},
    };
    for (const auto& [indices, wert, kennzahl] : kFaelle) {
        EXPECT_EQ(betrag.ermittleSbKzText(indices, wert), kennzahl) << wert;
        EXPECT_EQ(betrag.ermittleSbKz(indices, wert), *kennzahl == '\0' ? "" : "S") << wert;
    }
}

TEST_F(MetaFeldTest, ChecksOneValue) {
    const MetaFeld& betrag = feld("Betrag");
    EXPECT_TRUE(boost::any_cast<bool>(betrag.getWertParams(KEY_Validierung, {std::string("12,50")})));
    EXPECT_EQ(fehlerVon([&] { betrag.getWertParams(KEY_Validierung, {std::string("12.50")}); }),
              "Der Wert '12.50' ist fuer das Feld '/Auftrag/Posten/Betrag' nicht gueltig.");
    EXPECT_EQ(fehlerVon([&] { betrag.getWertParams(KEY_Validierung, {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    const boost::any ohneDefdaten = feld("Stnr").getWertParams(KEY_Validierung, {std::string("1")});
    EXPECT_EQ(boost::any_cast<ValidType>(ohneDefdaten), ValidType::NICHT_GEPRUEFT);
}

TEST_F(MetaFeldTest, LengthsInACallersNotation) {
    const MetaFeld& flag = feld("Flag");
    DarstellungsInformation info;
    EXPECT_EQ(boost::any_cast<std::int32_t>(flag.getWertParams(KEY_MaxLaenge, {info})), 4);
    EXPECT_EQ(boost::any_cast<std::int32_t>(flag.getWertParams(KEY_MinLaenge, {info})), 1);
    info.set("WertWahr", "ja");
    info.set("WertFalsch", "no");
    EXPECT_EQ(boost::any_cast<std::int32_t>(flag.getWertParams(KEY_MaxLaenge, {info})), 2);
    EXPECT_EQ(boost::any_cast<std::int32_t>(flag.getWertParams(KEY_MinLaenge, {info})), 2);

    const MetaFeld& nr = feld("Nr");
    EXPECT_EQ(boost::any_cast<std::int32_t>(nr.getWertParams(KEY_MaxLaenge, {info})), 10);
    EXPECT_EQ(fehlerVon([&] {
                  nr.getWertParams(KEY_MaxLaenge, {info, info});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    EXPECT_EQ(fehlerVon([&] { nr.getWertParams(KEY_MinLaenge, {std::string("x")}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST_F(MetaFeldTest, ConvertsBetweenNotations) {
    const MetaFeld& nr = feld("Nr");
    // The check sees the value with "\n" in place of "\r\n"; the field allows no line breaks at all. The
    // message ends with the text of the check's first report, which names the field by its name alone.
    EXPECT_EQ(fehlerVon([&] { nr.konvertiere("a\r\nb", nullptr, true, nullptr); }),
              "Der Wert 'a\nb' ist mit der gegebenen Darstellungsinformation formal ungueltig: Das Feld "
              "'$/[]/Nr[1]$' darf keine Zeilenumbrüche enthalten.");
    const MetaFeld& betrag = feld("Betrag");
    DarstellungsInformation punkt;
    punkt.set("DezimalTrenner", ".");
    EXPECT_EQ(betrag.konvertiere("12,50", &punkt, true, nullptr), "12.50");
    EXPECT_EQ(betrag.konvertiere("12.50", &punkt, false, nullptr), "12,50");
    EXPECT_THROW(betrag.konvertiere("12,50", &punkt, false, nullptr), FormalUngueltigException);
}

TEST(MetaFeld, AnEmptyEnumerationHasLengthsZeroAndNoCategories) {
    static constexpr const char* kKeineWerte[] = {nullptr};
    static constexpr FormatDatenEnumeration kLeer{.fehlertext = "",
                                                  .werte = kKeineWerte,
                                                  .oberflaechenwerte = nullptr,
                                                  .kategorieNamen = nullptr,
                                                  .kategorieWerte = nullptr,
                                                  .sValue = ""};
    auto felder = test::miniFelder();
    felder[2].format = formatVon(kLeer);
    const auto mini = test::baueMini(felder);
    const MetaFeld& art = *mini->feld("Art");
    EXPECT_EQ(wertAls<std::int32_t>(art, KEY_MinLaenge), 0);
    EXPECT_EQ(wertAls<std::int32_t>(art, KEY_MaxLaenge), 0);
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
    EXPECT_TRUE(wertAls<Kategorien>(art, KEY_EnumerationCategoryValues).empty());
}

TEST(MetaFeld, AFreeTextFieldPublishesTheLengthsOfItsRecordAndChecksItsLimits) {
    static constexpr FormatDatenString kEnger{
        .minLaengeGeprueft = 3, .maxLaengeGeprueft = 8, .minLaenge = 1, .maxLaenge = 10};
    auto felder = test::miniFelder();
    felder[1].format = formatVon(kEnger);
    const auto mini = test::baueMini(felder);
    const MetaFeld& nr = *mini->feld("Nr");
    EXPECT_EQ(wertAls<std::int32_t>(nr, KEY_MinLaenge), 1);
    EXPECT_EQ(wertAls<std::int32_t>(nr, KEY_MaxLaenge), 10);
    EXPECT_TRUE(boost::any_cast<bool>(nr.getWertParams(KEY_Validierung, {std::string("12345678")})));
    EXPECT_THROW(nr.getWertParams(KEY_Validierung, {std::string("123456789")}), std::runtime_error);
    EXPECT_THROW(nr.getWertParams(KEY_Validierung, {std::string("12")}), std::runtime_error);
}
