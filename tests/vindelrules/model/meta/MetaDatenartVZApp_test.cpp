#include "vindelrules/model/meta/MetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <functional>

#include "tests/vindelrules/model/meta/MiniDatenart.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaRegel.h"

using namespace vindelrules_39_0;
using vindelrules_39_0::test::baueMini;

namespace {

std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(MetaDatenartVZApp, NameAndProperties) {
    const auto mini = baueMini();
    EXPECT_EQ(mini->getName(), "tavo_Mini_2020_39.0.0");
    EXPECT_EQ(wertAls<std::string>(*mini, KEY_VZ), "2020");
    EXPECT_EQ(wertAls<std::string>(*mini, KEY_AppVersion), "7");
    EXPECT_EQ(wertAls<std::int32_t>(*mini, KEY_MaxAnzahlUSB), 3);
    EXPECT_TRUE(wertAls<bool>(*mini, KEY_IndexFields));
    EXPECT_EQ(wertAls<SortInfo>(*mini, KEY_SortInfo).at("/Auftrag/Posten").size(), 2u);
    EXPECT_EQ(mini->getSchluessel().size(), 38u);
    EXPECT_FALSE(mini->istZurLaufzeitErstellt());
}

TEST(MetaDatenartVZApp, KeysThatNeedParametersAreRefusedByGetWert) {
    const auto mini = baueMini();
    const std::pair<const char*, const char*> kFaelle[] = {
        {KEY_MetaFeld, "KEY_MetaFeld"},           {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
        {KEY_MetaContainer, "KEY_MetaContainer"}, {KEY_MetaRegel, "KEY_MetaRegel"},
        {KEY_SortedData, "KEY_SortedData"},
    };
    for (const auto& [key, konstante] : kFaelle) {
        EXPECT_EQ(fehlerVon([&, schluessel = key] { mini->getWert(schluessel); }),
                  std::string("Fuer den Schluessel '") + konstante +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    EXPECT_EQ(fehlerVon([&] { mini->getWert(KEY_ZuordnungReferenzierteQuellfelder); }),
              "Der Schluessel 'ZuordnungReferenzierteQuellfelder' darf nur fuer Quelldatenarten und nur auf den "
              "Quelldatenartmetadaten aufgerufen werden.");
    EXPECT_THROW(mini->getWertParams(KEY_Vordruck, {}), SchluesselNichtDefiniertException);
    // Sorting needs its data set and sink; without them the sorter refuses the call.
    EXPECT_THROW(mini->getWertParams(KEY_SortedData, {}), std::runtime_error);
}

TEST(MetaDatenartVZApp, LooksUpMetaObjectsByPathOrName) {
    const auto mini = baueMini();
    const IMetaFeld* betrag = metaFeld(*mini, "Betrag");
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(metaFeld(*mini, "/Auftrag/Posten/Betrag"), betrag);
    EXPECT_EQ(metaFeldEindeutig(*mini, "Betrag"), betrag);
    EXPECT_EQ(metaFeld(*mini, "/Auftrag/Posten/Fehlt"), nullptr);
    EXPECT_NE(metaContainer(*mini, "/Auftrag/Posten"), nullptr);
    EXPECT_EQ(metaContainer(*mini, "/Fehlt"), nullptr);
    EXPECT_EQ(metaRegel(*mini, "Betrag_Positiv"), metaRegel(*mini, "/Auftrag/Posten/Betrag_Positiv"));
    EXPECT_EQ(metaRegel(*mini, "Fehlt"), nullptr);

    EXPECT_EQ(fehlerVon([&] { mini->getWertParams(KEY_MetaFeld, {}); }), "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(fehlerVon([&] {
                  mini->getWertParams(KEY_MetaFeld, {std::string("a"), std::string("b")});
              }),
              "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(fehlerVon([&] { mini->getWertParams(KEY_MetaFeld, {std::int32_t{1}}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
    EXPECT_EQ(fehlerVon([&] { mini->getWertParams(KEY_MetaContainer, {1.0}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
}

TEST(MetaDatenartVZApp, LinksGroupsFieldsAndIndices) {
    const auto mini = baueMini();
    const MetaContainer& posten = *mini->container("/Auftrag/Posten");
    const MetaContainer& detail = *mini->container("/Auftrag/Posten/Detail");
    const MetaContainer& kunde = *mini->container("/Kunde");
    EXPECT_EQ(wertAls<Indices>(posten, KEY_MaxIndices), (Indices{1, 5}));
    EXPECT_EQ(wertAls<Indices>(detail, KEY_MaxIndices), (Indices{1, 5, 0}));
    EXPECT_TRUE(detail.getWert(KEY_MaxIndex).empty());
    EXPECT_EQ(wertAls<std::int32_t>(*mini->container("/Auftrag"), KEY_MaxUSB), 3);

    // Index fields named by name and by path.
    EXPECT_EQ(posten.getIndexFelder(), (std::vector<const IMetaFeld*>{mini->feld("Art")}));
    EXPECT_EQ(*wertAls<const std::vector<const IMetaFeld*>*>(kunde, KEY_IndexFields),
              (std::vector<const IMetaFeld*>{mini->feld("Code")}));
    EXPECT_EQ(wertAls<const IMetaFeld*>(*mini->container("/Auftrag"), KEY_USBIndexFeld), mini->feld("Nr"));
    EXPECT_EQ(mini->getUSBIndexFeldnamen(), (std::vector<std::string>{"Nr"}));

    const auto& felder = wertAls<std::vector<const IMetaFeld*>>(posten, KEY_FelderListe);
    EXPECT_EQ(felder, (std::vector<const IMetaFeld*>{mini->feld("Art"), mini->feld("Betrag")}));
    EXPECT_EQ(wertAls<std::vector<const IMetaContainer*>>(posten, KEY_ContainerListe).size(), 1u);
    EXPECT_EQ(wertAls<std::vector<const IMetaRegel*>>(posten, KEY_RegelListe).size(), 1u);
    EXPECT_EQ(wertAls<std::vector<const IMetaContainer*>>(*mini, KEY_ContainerListe).size(), 2u);

    EXPECT_EQ(mini->feld("Flag")->getMaxIndices(), (Indices{1, 5, 1}));
    EXPECT_EQ(mini->getMaxUSB("Betrag"), 3);
    EXPECT_EQ(mini->getMaxUSB("/Auftrag/Posten/Detail"), 3);
    EXPECT_EQ(mini->getMaxUSB("Code"), NUMBER_NONE);
}

TEST(MetaDatenartVZApp, MandatoryFieldsStandOnceByFlagAndOnceByList) {
    const auto mini = baueMini();
    EXPECT_EQ(mini->getPflichtFelder(), (std::vector<const MetaFeld*>{mini->feld("Datum"), mini->feld("Datum")}));
    EXPECT_EQ(mini->getVordruckPflichtFelder("Kunde"), (std::vector<const MetaFeld*>{mini->feld("Name_K")}));
    EXPECT_EQ(mini->getVordruckPflichtFelder("Auftrag"), (std::vector<const MetaFeld*>{mini->feld("Datum")}));
}

TEST(MetaDatenartVZApp, RuleRefersToItsKnownFields) {
    const auto mini = baueMini();
    const MetaRegel& regel = *mini->regel("Betrag_Positiv");
    EXPECT_EQ(regel.getName(), "Betrag_Positiv");
    EXPECT_EQ(wertAls<const IMetaFeld*>(regel, KEY_Fehlerfeld), mini->feld("Betrag"));
    const auto& refFelder =
        wertAls<std::map<std::string, const std::vector<const IMetaFeld*>>>(regel, KEY_RefFelder).at("");
    EXPECT_EQ(refFelder.size(), 2u);

    std::vector<RtInternalIdentifier> ids;
    for (const RtInternalIdentifier* id : mini->getValidierungsSicht().getReferenzierteFelder("Betrag_Positiv")) {
        ids.push_back(*id);
    }
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids.size(), 2u);
    // The part that is no number is left out.
    EXPECT_EQ(ids[0].getIndices(), (Indices{1, 3}));
    EXPECT_TRUE(ids[0].getSemanticIndexSpec().isEmpty());
    const RtInternalIdentifier* semantisch = ids[1].getSemanticIndexSpec().getIdentifier();
    ASSERT_NE(semantisch, nullptr);
    EXPECT_EQ(semantisch->getName(), "Art");
    EXPECT_EQ(semantisch->getIndices(), (Indices{1, 1}));
    EXPECT_TRUE(regel.getWertKopie(KEY_Container).empty());
}

TEST(MetaDatenartVZApp, BrokenTablesAreRefusedNamingThePath) {
    auto ohneEltern = test::miniFelder();
    ohneEltern[1].pfad = "/Auftrag/Fehlt/Nr";
    EXPECT_EQ(fehlerVon([&] { baueMini(ohneEltern); }),
              "Die Gruppe von /Auftrag/Fehlt/Nr ist in der Regelmenge nicht definiert.");

    auto unbekanntesFormat = test::miniFelder();
    unbekanntesFormat[1].format.art = 9;
    EXPECT_EQ(fehlerVon([&] { baueMini(unbekanntesFormat); }),
              "Das Format des Feldes /Auftrag/Nr ist unbekannt (Formatart 9).");

    const RefFeldDaten unbekannt{.interneNr = 99};
    auto regeln = test::miniRegeln();
    regeln[0].refFelder[0].verschachtelt = &unbekannt;
    EXPECT_THROW(MetaDatenartVZApp(test::miniDaten(), test::miniFelder(), regeln, test::miniContainer()),
                 std::runtime_error);

    auto kinderZuerst = test::miniContainer();
    std::swap(kinderZuerst[0], kinderZuerst[1]);
    EXPECT_THROW(baueMini(test::miniFelder(), kinderZuerst), std::runtime_error);
}

TEST(MetaDatenartVZApp, YearOfDateCompletionMustBeInTheCalendar) {
    for (const std::int32_t jahr : {0, 1399, 70000 + 2020}) {
        auto daten = test::miniDaten();
        daten.vzFuerDatumsErgaenzung = jahr;
        EXPECT_THROW(MetaDatenartVZApp(daten, test::miniFelder(), test::miniRegeln(), test::miniContainer()),
                     std::out_of_range)
            << jahr;
    }
    EXPECT_EQ(baueMini()->getVZFuerDatumsErgaenzung(), boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1)));
}
