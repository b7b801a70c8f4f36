#include "vindelrules/model/meta/MetaEntity.h"

#include <gtest/gtest.h>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

using namespace vindelrules_39_0;

TEST(MetaEntity, UnknownKeysAreRefusedOnReadAndWrite) {
    MetaEntity feld(kSchluesselFeld);
    try {
        feld.getWert(KEY_Vordruck);
        FAIL();
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ(e.what(), "Unbekannter Schluessel 'Vordruck' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(e.schluessel(), "Vordruck");
        EXPECT_EQ(e.speicher(), &feld);
    }
    EXPECT_THROW(feld.setWert(KEY_Datenart, 1), SchluesselNichtDefiniertException);
    EXPECT_TRUE(feld.getWert(KEY_InterneNr).empty());
}

TEST(MetaEntity, KeepsTheLastValueOfAKey) {
    MetaEntity container(kSchluesselContainer);
    container.setWert(KEY_Name, std::string("erst"));
    container.setWert(KEY_Name, std::string("dann"));
    EXPECT_EQ(boost::any_cast<std::string>(container.getWert(KEY_Name)), "dann");
    EXPECT_TRUE(container.getWert(KEY_MaxUSB).empty());
    EXPECT_EQ(container.getName(), "MetaEntity");
}

TEST(MetaEntity, KeyListsHaveTheirSizes) {
    EXPECT_EQ(MetaEntity(kSchluesselDatenart).getSchluessel().size(), 43u);
    EXPECT_EQ(MetaEntity(kSchluesselFeld).getSchluessel().size(), 47u);
    EXPECT_EQ(MetaEntity(kSchluesselContainer).getSchluessel().size(), 10u);
    EXPECT_EQ(MetaEntity(kSchluesselRegel).getSchluessel().size(), 11u);
    EXPECT_EQ(MetaEntity(kSchluesselZuordnung).getSchluessel().size(), 4u);
    EXPECT_EQ(std::size(kFormatSchluessel), 22u);
}
