/*
 * Checks the rules on the year, on Kz09 and on the number of cases in a payload, through the
 * identifiers of the reported errors. The helper does not filter by rule, so an expected list with
 * one identifier also states that no other error occurred. Variants are built from a valid payload
 * by changing, removing or adding values.
 */
#include <gtest/gtest.h>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;
using Ids = std::vector<std::string>;

namespace {

Ids ids(const Werte& werte) {
    Ids result;
    for (const Eintrag& e : pruefe(werte, ValidierungsModus::FEHLER)) result.push_back(e.id);
    return result;
}

}  // namespace

TEST(JahrUndFallRegeln, TheYearIsTheAssessmentYear) {
    EXPECT_EQ(ids(ustva({{"Jahr", "2021"}})), Ids{});
    EXPECT_EQ(ids(ustva({{"Jahr", "2020"}})), Ids{"110085047"});
    EXPECT_EQ(ids(ustva({{"Jahr", "2022"}})), Ids{"110085047"});
    // Each kind of case reports a wrong year under an identifier of its own, so the three are told
    // apart.
    EXPECT_EQ(ids(df({{"Jahr", "2020"}})), Ids{"110085130"});
    EXPECT_EQ(ids(svz({{"Jahr", "2020"}})), Ids{"110085131"});
    // A missing year is the mandatory-field rule's alone.
    EXPECT_EQ(ids(ustva({{"Jahr", ""}})), Ids{"110085048"});
}

TEST(JahrUndFallRegeln, Kz09HoldsTheManufacturerIdAloneWhenAPartyIsNamed) {
    const char* kLang = "12345*Kanzlei*Muster*1*2*3";
    EXPECT_EQ(ids(ustva({{"Kz09", kLang}})), Ids{"110085046"});
    EXPECT_EQ(ids(df({{"Kz09", kLang}})), Ids{"110085046"});
    EXPECT_EQ(ids(svz({{"Kz09", kLang}})), Ids{"110085046"});
    // A missing Kz09 reports both the length and the mandatory field.
    EXPECT_EQ(ids(ustva({{"Kz09", ""}})), (Ids{"110085046", "110085045"}));

    // Without adviser, client and entrepreneur any valid Kz09 passes.
    Werte ohneParteien = ustva({{"Kz09", kLang}});
    // The payload from ustva names an entrepreneur, which is why the long Kz09 failed above.
    // Removing those fields leaves no party, and the same value passes.
    std::erase_if(ohneParteien, [](const Wert& w) { return w.pfad.starts_with("Steuerfall/Unternehmer/"); });
    EXPECT_EQ(ids(ohneParteien), Ids{});
    // A client's name alone is enough to bring the error back.
    EXPECT_EQ(ids(mit(ohneParteien, {{"Steuerfall/Mandant/Name", "Meier"}})), Ids{"110085046"});
}

TEST(JahrUndFallRegeln, APayloadCarriesExactlyOneCase) {
    const Werte keinFall = kopf();
    EXPECT_EQ(ids(keinFall), Ids{"110085099"});
    // With no case present there is no field of a case to point at, yet the error still names one:
    // the tax number of the Dauerfristverlaengerung.
    EXPECT_EQ(pruefe(keinFall)[0].feld,
              "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)");
    const Werte zwei = mit(voranmeldung(), in(kSvz, {{"Jahr", "2021"}}));
    // Only the first identifier is compared, because the added case holds nothing but a year and
    // may raise further errors. The case count must be reported before those.
    EXPECT_EQ(ids(zwei).front(), "110085099");
    const Werte drei = mit(zwei, in(kDf, {{"Jahr", "2021"}}));
    EXPECT_EQ(ids(drei).front(), "110085099");
}
