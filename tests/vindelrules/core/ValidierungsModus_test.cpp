#include "vindelrules/core/ValidierungsModus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdint>
#include <stdexcept>

#include "vindelrules/core/IDefdatenSteuernummer.h"

using namespace vindelrules_39_0;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

class DefdatenStub : public IDefdatenSteuernummer {
public:
    MOCK_METHOD(const IFormatierung&, getFormatierung, (std::int32_t), (const, override));
    MOCK_METHOD(bool, isFinanzamtGueltig, (std::int32_t), (const, override));
    MOCK_METHOD(const IPruefziffernverfahrenDefinition&, getPruefziffernverfahren,
                (std::int32_t, std::int32_t, std::int32_t), (const, override));
    MOCK_METHOD(const IFinanzamtAdresse&, getFinanzamtAdresse, (std::int32_t), (const, override));
    MOCK_METHOD(std::string, getLandText, (std::int32_t), (const, override));
    MOCK_METHOD(const std::vector<Ausschlussmuster>&, getAusschlussmuster, (std::int32_t), (const, override));
    MOCK_METHOD(bool, pruefeLaenderkuerzel, (const std::string&), (const, override));
};

}  // namespace

TEST(ValidierungsModus, DefaultsToFullCheckOfAllRulesAtThisSecond) {
    const ptime vorher = boost::posix_time::second_clock::local_time();
    const ValidierungsModus modus;
    const ptime nachher = boost::posix_time::second_clock::local_time();

    EXPECT_EQ(modus.getPruefungsart(), ValidierungsModus::gesamtPruefung);
    EXPECT_EQ(modus.getRegelart(), ValidierungsModus::ALLE);
    EXPECT_EQ(modus.getDefdatenSteuernummer(), nullptr);
    EXPECT_TRUE(modus.getDarstellungsInformation().istLeer());
    EXPECT_LE(vorher, modus.getAktuellesDatumFuerTest());
    EXPECT_LE(modus.getAktuellesDatumFuerTest(), nachher);
    EXPECT_EQ(modus.getAktuellesDatumFuerTest().time_of_day().fractional_seconds(), 0);
}

TEST(ValidierungsModus, CopyKeepsEveryField) {
    const DefdatenStub stub;
    const IDefdatenSteuernummer* defdaten = &stub;
    DarstellungsInformation info;
    info.set("DezimalTrenner", ",");

    ValidierungsModus modus;
    modus.setPruefungsart(ValidierungsModus::nurFormalOhnePflichtFeldPruefung);
    modus.setRegelart(ValidierungsModus::HINWEIS);
    modus.setDefdatenSteuernummer(defdaten);
    modus.setDarstellungsInformation(info);
    modus.setAktuellesDatumFuerTest(time_from_string("2021-05-10 08:30:15.750"));

    ValidierungsModus kopie;
    kopie = modus;
    const ValidierungsModus zweite(kopie);
    EXPECT_EQ(zweite.getPruefungsart(), 0);
    EXPECT_EQ(zweite.getRegelart(), 1);
    EXPECT_EQ(zweite.getDefdatenSteuernummer(), defdaten);
    EXPECT_EQ(zweite.getDarstellungsInformation(), info);
    EXPECT_EQ(zweite.getAktuellesDatumFuerTest(), time_from_string("2021-05-10 08:30:15"));
}

TEST(ValidierungsModus, KeepsAnyKindButRefusesAMomentWithoutValue) {
    ValidierungsModus modus;
    modus.setPruefungsart(3);
    modus.setRegelart(-1);
    EXPECT_EQ(modus.getPruefungsart(), 3);
    EXPECT_EQ(modus.getRegelart(), -1);
    modus.setPruefungsart(INT32_MIN);
    modus.setRegelart(INT32_MAX);
    EXPECT_EQ(modus.getPruefungsart(), INT32_MIN);
    EXPECT_EQ(modus.getRegelart(), INT32_MAX);

    const ptime vorher = modus.getAktuellesDatumFuerTest();
    EXPECT_THROW(modus.setAktuellesDatumFuerTest(ptime()), std::invalid_argument);
    EXPECT_EQ(modus.getAktuellesDatumFuerTest(), vorher);
}

TEST(ValidierungsModus, NamesKindsAsTheDumpWritesThem) {
    EXPECT_EQ(ValidierungsModus::pruefungsartName(0), "nurFormalOhnePflichtFeldPruefung");
    EXPECT_EQ(ValidierungsModus::pruefungsartName(1), "gesamtPruefungMitAbbruchBeiFormalenFehlern");
    EXPECT_EQ(ValidierungsModus::pruefungsartName(2), "gesamtPruefung");
    EXPECT_EQ(ValidierungsModus::regelartName(0), "FEHLER");
    EXPECT_EQ(ValidierungsModus::regelartName(1), "HINWEIS");
    EXPECT_EQ(ValidierungsModus::regelartName(2), "ALLE");
    EXPECT_EQ(ValidierungsModus::regelartName(3), "");
}
