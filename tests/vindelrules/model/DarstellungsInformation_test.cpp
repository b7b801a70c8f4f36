/*
 * Checks a store of display settings keyed by name plus an optional qualifier: reading a missing
 * entry gives the text "null", setting an entry again replaces it, and an empty key is refused
 * without a change.
 */
#include "vindelrules/model/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vindelrules_39_0;

TEST(DarstellungsInformation, AbsentEntryReadsAsNull) {
    DarstellungsInformation info;
    EXPECT_TRUE(info.istLeer());
    EXPECT_EQ(info.get("DezimalTrenner"), "null");
    EXPECT_FALSE(info.enthaelt("DezimalTrenner"));
}

TEST(DarstellungsInformation, QualifierKeepsEntriesApartAndLastSetWins) {
    DarstellungsInformation info;
    info.set("WertWahr", "X");
    info.set("WertWahr", "Kz10", "1");
    // Replaces the earlier "X" only; the Kz10 entry keeps its "1", so two entries remain after
    // three calls.
    info.set("WertWahr", "J");

    EXPECT_EQ(info.get("WertWahr"), "J");
    EXPECT_EQ(info.get("WertWahr", "Kz10"), "1");
    EXPECT_EQ(info.get("WertWahr", "Kz11"), "null");
    EXPECT_EQ(info.getEintraege().size(), 2u);
}

TEST(DarstellungsInformation, ExplicitNullIsPresentButReadsLikeAbsent) {
    DarstellungsInformation info;
    // get cannot tell this entry from a missing one; enthaelt can.
    info.set("DatumTrenner", "null");
    EXPECT_TRUE(info.enthaelt("DatumTrenner"));
    EXPECT_EQ(info.get("DatumTrenner"), "null");
}

TEST(DarstellungsInformation, EmptyKeyIsRefusedAndChangesNothing) {
    DarstellungsInformation info;
    try {
        info.set("", "Kz10", ",");
        FAIL() << "empty key accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = ',')");
    }
    EXPECT_TRUE(info.istLeer());
}
