#include <gtest/gtest.h>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

class IndexMaskeTest : public ControllerTest {
protected:
    IndexMaskeTest() {
        daten.mit("/Kopf/Datum", {1, 1}, "20210101").mit("/Anm/Betrag", {1, 1}, "5", 1);
        daten.mit("/Anm/Betrag", {2, 1}, "6", 1).mit("/Anm/Pos/PosWert", {1, 2, 3}, "7", 1);
    }

    /// A partial validation of the changed field, as the validation command prepares it.
    MainValidatorController& teilLauf(const RtInternalIdentifier& geaendert) {
        MainValidatorController& ctl = lauf();
        kontext().setRelevant({geaendert});
        kontext().addRelevant(geaendert);
        kontext().addRelevantGroups(geaendert, false);
        ctl.updateIndexMask();
        return ctl;
    }

    /// The bits of the mask; its last level always counts as selected, so that one shows its own bit.
    static std::string bits(const IndexMask& maske) {
        std::string text;
        for (std::size_t i = 0; i + 1 < maske.count(); ++i) text += maske.isSet(i) ? '1' : '0';
        return text + (maske.isLastSet() ? '1' : '0');
    }
};

TEST_F(IndexMaskeTest, AFullValidationSelectsEveryLevel) {
    const MainValidatorController& ctl = lauf();
    EXPECT_FALSE(ctl.getIndexMaske().hasBits());
    EXPECT_EQ(ctl.fehltGruppe("Anm", 3, 0), TriState::kWahrUnsicher);
    EXPECT_EQ(zahl(ctl.anzahlUsb()), "1+");
    EXPECT_EQ(zahl(ctl.anzahlLaufendeNummern("Anm", 1)), "2+");
}

TEST_F(IndexMaskeTest, AChangedFieldThatCannotRepeatClearsOnlyTheNumberLevelOfItsUsb) {
    const MainValidatorController& kopfLauf = teilLauf(id("Datum", {1, 1}));
    EXPECT_EQ(bits(kopfLauf.getIndexMaske()), "111");
    EXPECT_TRUE(kopfLauf.getIndexMaske().hasBits());
    EXPECT_TRUE(kontext().isPartial());
    // The tests that refuse a partial view.
    EXPECT_EQ(kopfLauf.fehltGruppe("Anm", 3, 0), TriState::kFalsch);
    EXPECT_EQ(zahl(kopfLauf.anzahlUsb()), "0!");
    EXPECT_EQ(zahl(kopfLauf.anzahlLaufendeNummern("Anm", 1)), "0!");
    EXPECT_EQ(kopfLauf.hatLueckenLaufendeNummern("Anm", 1), TriState::kFalsch);

    // Betrag carries a USB and its form repeats: the number and the form level stay as the loop pins them.
    EXPECT_EQ(bits(teilLauf(id("Betrag", {1, 1}, 1)).getIndexMaske()), "001");
    // PosWert repeats at form, position and line; a changed line clears the last level too.
    EXPECT_EQ(bits(teilLauf(id("PosWert", {1, 2, 3}, 1)).getIndexMaske()), "0000");
    EXPECT_EQ(bits(teilLauf(id("PosWert", {0, 0, 0}, 0)).getIndexMaske()), "1111");
}

TEST_F(IndexMaskeTest, ASumOverNumbersThePartialViewDoesNotCoverIsNotEvaluable) {
    MainValidatorController& ctl = teilLauf(id("Betrag", {1, 1}, 1));
    const RtIdentifierTemplate alleNummern = vorlage("Betrag", {{1, 1}, {1, 1}}, {1, 3});
    EXPECT_EQ(zahl(ctl.summe(zustand, {alleNummern})), "0!");
    kontext().markAskedForAllNumbers("Betrag");
    EXPECT_EQ(zahl(ctl.summe(zustand, {alleNummern})), "5+-");
}

TEST(FirstPathComponentTest, TheTextUpToTheSecondSlash) {
    EXPECT_EQ(firstPathComponent("/Anmeldungssteuern/Steuerfall"), "Anmeldungssteuern");
    EXPECT_EQ(firstPathComponent("/Anmeldungssteuern"), "Anmeldungssteuern");
    EXPECT_EQ(firstPathComponent("xAnm/B"), "Anm");
    EXPECT_EQ(firstPathComponent(""), "");
}

}  // namespace
}  // namespace vindelrules_39_0::testing
