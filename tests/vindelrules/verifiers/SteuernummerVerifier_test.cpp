/*
 * Runs the tax number verifier and the federal tax number verifier against fake reference data.
 * Without reference data the tax number is checked for its form alone; with it, the office, the
 * excluded numbers and the check digit count as well, and each defect has its own code, with 0 for
 * an accepted value. The conversions lead between the 13-digit form and a display form that ends
 * in '@' and the Land number, and return the result beside a message that is empty on success.
 * Tests alter the fake before a call to provoke a defect.
 */
#include "vindelrules/verifiers/steuernummer/SteuernummerVerifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/verifiers/FakeDefdaten.h"

namespace vindelrules_39_0 {
namespace {

using testfakes::FakeDefdaten;
using testfakes::fehlertextVon;
using ::testing::HasSubstr;
using ::testing::Pair;

// Comes back beside the unchanged input when a display form cannot be converted. The placeholder
// for the field name is still in the text at this point.
const char* const kUngueltig = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

class SteuernummerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so changes to these data never reach another
    // test. Within one test they stay until undone.
    FakeDefdaten defdaten;
    const SteuernummerVerifier& verifier = steuernummerVerifier();
};

TEST_F(SteuernummerTest, ExampleOfEveryStatePassesAndFailsWithAnotherCheckDigit) {
    ASSERT_EQ(defdaten.laender.size(), 16u);
    for (const auto& land : defdaten.laender) {
        EXPECT_EQ(verifier.verify(land.beispiel, &defdaten), 0) << land.name;
        std::string falsch = land.beispiel;
        // Adds one modulo 10, so 5 becomes 6 and 9 becomes 0. The value keeps its length and stays
        // numeric, which leaves the check digit as the only defect.
        falsch.back() = static_cast<char>('0' + (falsch.back() - '0' + 1) % 10);
        EXPECT_EQ(verifier.verify(falsch, &defdaten), 1005) << land.name;
    }
}

TEST_F(SteuernummerTest, EveryStateConvertsItsExampleToDisplayFormAndBack) {
    for (const auto& land : defdaten.laender) {
        const auto [anzeige, meldung] = verifier.convertToDisplay(land.beispiel, &defdaten);
        EXPECT_EQ(meldung, "") << land.name;
        EXPECT_THAT(verifier.convertToInternal(anzeige, &defdaten), Pair(land.beispiel, "")) << anzeige;
    }
    // 9181 0 815 0815 5 loses its leading 9 and the 0 in fifth place, and the way back has to
    // restore both. The layout depends on the Land: 2613 is shown as 013, 2893 as 93.
    EXPECT_THAT(verifier.convertToDisplay("9181081508155", &defdaten), Pair("181/815/08155@91", ""));
    EXPECT_THAT(verifier.convertToDisplay("2613081508153", &defdaten), Pair("013 815 08153@26", ""));
    EXPECT_THAT(verifier.convertToDisplay("2893081508152", &defdaten), Pair("93815/08152@28", ""));
}

TEST_F(SteuernummerTest, FormAloneWithoutReferenceData) {
    // With reference data the accepted last digit of this number is 2, yet 5 passes here, because
    // the check digit is not examined without them.
    EXPECT_EQ(verifier.verify("2893081508155", nullptr), 0);
    EXPECT_EQ(verifier.verify("289308150815", nullptr), 1001);
    // Thirteen digits, but the fifth is 1 where the form requires 0.
    EXPECT_EQ(verifier.verify("2893181508155", nullptr), 1001);
}

TEST_F(SteuernummerTest, EachDefectHasItsCode) {
    defdaten.abgelehnteFinanzaemter = {9181};
    EXPECT_EQ(verifier.verify("9181081508155", &defdaten), 1002);
    EXPECT_EQ(defdaten.anfragen, 1) << "a rejected office ends the check";
    // Office 9181 is used again below and would otherwise still end in 1002.
    defdaten.abgelehnteFinanzaemter.clear();

    EXPECT_EQ(verifier.verify("9198000008155", &defdaten), 1003);

    // An excluded number is refused even with the right check digit.
    defdaten.ausschluesse[91] = {{"9181.*", "Beispiel"}};
    EXPECT_EQ(verifier.verify("9181081508155", &defdaten), 1004);

    // This number is accepted under the procedure that Land 28 normally has; naming another
    // procedure makes the same last digit wrong.
    defdaten.verfahren[28].name = "13er-Verfahren";
    EXPECT_EQ(verifier.verify("2893081508152", &defdaten), 1005);
}

TEST_F(SteuernummerTest, FaultyHostDataAreRuntimeErrors) {
    const auto fehler = [this](const char* wert) {
        return fehlertextVon<std::runtime_error>([&] { verifier.verify(wert, &defdaten); });
    };
    // The key is the Land number, the first two digits of the value. Each case uses another Land,
    // so a defect left in the data does not disturb the next one.
    defdaten.ausschluesse[91] = {{"(", ""}};
    EXPECT_EQ(fehler("9181081508155"), "Das Negativmuster \"(\" hat eine ungueltige Syntax.");

    // A list that is one factor short ends in an exception, not in one of the result codes.
    defdaten.verfahren[30].faktoren.pop_back();
    EXPECT_EQ(fehler("3048081508155"),
              "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");

    // Summands beyond the factors would be read past the factor list.
    defdaten.verfahren[21].summanden.resize(13, 1);
    EXPECT_THAT(fehler("2129081508158"), HasSubstr("Summanden"));
}

TEST_F(SteuernummerTest, DisplayFormThatDoesNotConvertGivesTheMessage) {
    EXPECT_THAT(verifier.convertToInternal("181/815/08155@91", &defdaten), Pair("9181081508155", ""));
    for (const std::string wert :
         {"181/815/08155@", "181/815/08155@x", "181/815/08155@92x", "181-815-08155@91", "181/815/08155@77"}) {
        EXPECT_THAT(verifier.convertToInternal(wert, &defdaten), Pair(wert, kUngueltig)) << wert;
    }
    // Land 92 shares Bavaria's layout, but its office digits would make a number starting with "91".
    EXPECT_THAT(verifier.convertToInternal("181/815/08155@92", &defdaten), Pair("181/815/08155@92", kUngueltig));

    // Only the last digit differs from the valid number, so the value comes back unconverted, with
    // a message of its own.
    EXPECT_THAT(verifier.convertToDisplay("9181081508156", &defdaten),
                Pair("9181081508156", "Konvertiere nur gültige Steuernummmern."));
}

// A layout whose office digits and Land digits do not make four digits cannot give a 13-digit number.
TEST_F(SteuernummerTest, LayoutWithImpossibleOfficeLengthGivesTheMessage) {
    const std::pair<std::int32_t, const char*> kFaelle[] = {{5, "91181/815/08155@91"}, {0, "/815/08155@91"}};
    for (const auto& [laengeFinanzamt, wert] : kFaelle) {
        // Three office digits such as 181 plus the leading 9 make the required four. A length of 5
        // gives too many and 0 too few, although each value matches its altered layout.
        defdaten.formate[91].laengeFinanzamt = laengeFinanzamt;
        EXPECT_THAT(verifier.convertToInternal(wert, &defdaten), Pair(wert, kUngueltig)) << wert;
    }
}

TEST_F(SteuernummerTest, ConversionRefusesMissingReferenceDataAndAMissingLand) {
    EXPECT_THROW(verifier.convertToInternal("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertToDisplay("9181081508155", nullptr), std::runtime_error);
    EXPECT_EQ(fehlertextVon<std::runtime_error>([&] { verifier.convertToInternal("18181508155", &defdaten); }),
              "Der uebergebene String \"18181508155\" muss neben der Steuernummer in Oberflaechendarstellung, "
              "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
}

TEST_F(SteuernummerTest, FederalTaxNumberIsCheckedWithTheDataOfLand91) {
    const BundessteuernummerVerifier bund;
    EXPECT_EQ(bund.verify("9116012345602", &defdaten), 0);
    EXPECT_EQ(defdaten.letztesFinanzamtDesVerfahrens, 9116) << "the office is the first four digits";
    // A wrong last digit and a number that does not start with 91 share the code 301.
    EXPECT_EQ(bund.verify("9116012345603", &defdaten), 301);
    EXPECT_EQ(bund.verify("9216012345602", &defdaten), 301);
    // Without reference data this verifier accepts even letters, whereas the other one still
    // checks the form.
    EXPECT_EQ(bund.verify("abc", nullptr), 0);
    EXPECT_THAT(bund.convertToDisplay("9116012345602", &defdaten), Pair("9116012345602", ""));
}

}  // namespace
}  // namespace vindelrules_39_0
