#include "host/standin/HostDefinitionen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tavo::standin::HostDefinitionen;
using tavo::standin::Laendertabelle;

TEST(HostDefinitionen, KnowsOfficesByTheLandOfTheirFirstTwoDigits) {
    const HostDefinitionen definitionen;
    const struct {
        std::int32_t finanzamt;
        bool gueltig;
    } kCases[] = {{9181, true},  {9201, true}, {5133, true}, {1010, true},   {2613, true},  {1201, false},
                  {9301, false}, {198, false}, {0, false},   {-9181, false}, {91810, false}};
    for (const auto& [finanzamt, gueltig] : kCases)
        EXPECT_EQ(definitionen.isFinanzamtGueltig(finanzamt), gueltig) << finanzamt;
}

TEST(HostDefinitionen, NamesEveryLandNumberByItsAbbreviation) {
    const HostDefinitionen definitionen;
    EXPECT_EQ(definitionen.getLandText(91), "BY");
    EXPECT_EQ(definitionen.getLandText(92), "BY");
    EXPECT_EQ(definitionen.getLandText(53), "NW");
    EXPECT_EQ(definitionen.getLandText(28), "BW");
    EXPECT_EQ(definitionen.getLandText(12), "");
    EXPECT_TRUE(definitionen.pruefeLaenderkuerzel("TH"));
    EXPECT_FALSE(definitionen.pruefeLaenderkuerzel("th"));
    EXPECT_FALSE(definitionen.pruefeLaenderkuerzel("AT"));
}

TEST(HostDefinitionen, GivesFormatAndMethodOfALand) {
    const HostDefinitionen definitionen;
    const auto format = definitionen.getFormatierung(26);
    EXPECT_EQ(format->getLaengeFinanzamt(), 2);
    EXPECT_EQ(format->getLaengeTeil1(), 3);
    EXPECT_EQ(format->getLaengeTeil2(), 4);
    EXPECT_EQ(format->getTextVorFinanzamt(), "0");
    EXPECT_EQ(format->getTextNachFinanzamt(), " ");
    EXPECT_EQ(format->getTextNachTeil2(), "");

    const auto verfahren = definitionen.getPruefziffernverfahren(21, 2129, 81);
    EXPECT_EQ(verfahren->getName(), "2er-Verfahren");
    EXPECT_EQ(verfahren->getFaktoren(), (std::vector<std::int32_t>{0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}));
    EXPECT_EQ(verfahren->getSummanden(), (std::vector<std::int32_t>{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(definitionen.getPruefziffernverfahren(11, 1121, 81)->getSummanden().empty());
    EXPECT_TRUE(definitionen.getAusschlussmuster(91).empty());
}

TEST(HostDefinitionen, RefusesFormatAndMethodOfAnUnknownLand) {
    const HostDefinitionen definitionen;
    EXPECT_THROW(definitionen.getFormatierung(12), std::runtime_error);
    EXPECT_THROW(definitionen.getPruefziffernverfahren(0, 0, 0), std::runtime_error);
}

TEST(HostDefinitionen, ConvertsTaxNumbersIntoTheFormatOfTheirLand) {
    const HostDefinitionen definitionen;
    const struct {
        const char* steuernummer;
        const char* landesformat;
    } kCases[] = {
        {"9181081508155", "181/815/08155"}, {"5133081508159", "133/8150/8159"}, {"2613081508153", "013 815 08153"},
        {"2893081508152", "93815/08152"},   {"2475081508152", "75 815 08152"},  {"1121081508150", "21/815/08150"},
    };
    for (const auto& [steuernummer, landesformat] : kCases) {
        std::string converted;
        EXPECT_EQ(definitionen.konvertiereSteuernummer(steuernummer, converted), 0) << steuernummer;
        EXPECT_EQ(converted, landesformat);
    }
    for (const char* invalid : {"1201081508155", "9181181508155", "918108150815", "91810815081x5", ""}) {
        std::string converted = "unchanged";
        EXPECT_NE(definitionen.konvertiereSteuernummer(invalid, converted), 0) << invalid;
        EXPECT_EQ(converted, "unchanged");
    }
}

TEST(HostDefinitionen, NamesAValidOfficeOnly) {
    const HostDefinitionen definitionen;
    std::string name1, name2 = "x", strasse, plz, ort;
    EXPECT_EQ(definitionen.getFinanzamtAdresse("9181", name1, name2, strasse, plz, ort, 0), 0);
    EXPECT_EQ(name1, "Finanzamt 9181");
    EXPECT_EQ(name2, "");
    EXPECT_NE(definitionen.getFinanzamtAdresse("1201", name1, name2, strasse, plz, ort, 0), 0);
    EXPECT_NE(definitionen.getFinanzamtAdresse("918", name1, name2, strasse, plz, ort, 0), 0);
    EXPECT_NE(definitionen.getFinanzamtAdresse("91a1", name1, name2, strasse, plz, ort, 0), 0);
}

TEST(Laendertabelle, HoldsEveryStateWithAValidExample) {
    const Laendertabelle& tabelle = Laendertabelle::standard();
    EXPECT_EQ(tabelle.laender().size(), 16u);
    const HostDefinitionen definitionen;
    for (const auto& land : tabelle.laender()) {
        ASSERT_EQ(land.beispiel.size(), 13u) << land.kuerzel;
        EXPECT_EQ(tabelle.find(std::stoi(land.beispiel.substr(0, 2))), &land) << land.kuerzel;
        EXPECT_EQ(land.faktoren.size(), 12u) << land.kuerzel;
    }
}

TEST(Laendertabelle, RefusesARowThatDoesNotFit) {
    const std::string header =
        "land\tkuerzel\tname\tlaengeFinanzamt\tlaengeTeil1\tlaengeTeil2\ttextVorFinanzamt\ttextNachFinanzamt\t"
        "textNachTeil1\ttextNachTeil2\tverfahren\tfaktoren\tsummanden\tbeispiel\n";
    const std::string row =
        "91\tBY\tBayern\t3\t3\t4\t\t/\t/\t\t11er-Verfahren\t0,5,4,3,0,2,7,6,5,4,3,2\t\t9181081508155\n";
    EXPECT_EQ(Laendertabelle::parse(header + row).laender().size(), 1u);
    EXPECT_EQ(Laendertabelle::parse(header + row).find(91)->textNachFinanzamt, "/");

    const std::string kBroken[] = {
        header + "91\tBY\tBayern\n",                                            // too few fields
        header + row + row,                                                     // a Land twice
        header + "9x\tBY\tBayern\t3\t3\t4\t\t/\t/\t\tv\t1\t\t9181081508155\n",  // a Land that is no number
        header + "91\tBY\tBayern\t3\t3\t5\t\t/\t/\t\tv\t1\t\t9181081508155\n",  // blocks of eight digits
        "land\tkuerzel\n",                                                      // another header
    };
    for (const std::string& tsv : kBroken) EXPECT_THROW(Laendertabelle::parse(tsv), std::runtime_error) << tsv;
}

}  // namespace
