/*
 * Checks the questions a rule asks about tables: repeated values, repeated rows, empty lines
 * before filled ones, and gaps in indices, running numbers or USB numbers. Each test enters a few
 * positions, runs the check and asks the controller, which answers true when the condition in
 * question is met. Findings that depend on something being empty or missing are expected as U,
 * those made from filled values as W.
 */
#include <gtest/gtest.h>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

constexpr std::int32_t W = TriState::kWahr;
constexpr std::int32_t U = TriState::kWahrUnsicher;
constexpr std::int32_t F = TriState::kFalsch;

using TabellenTest = ControllerTest;

TEST_F(TabellenTest, RepeatedValuesAmongTheFilledInstances) {
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "5", 1).mit("/Anm/Pos/PosWert", {1, 1, 2}, "7", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 1, 3}, "5,00", 1).mit("/Anm/Pos/PosWert", {1, 2, 1}, "5", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 2, 3}, "7", 1);
    const MainValidatorController& ctl = lauf();
    // Numbers compare by value: 5 and 5,00 repeat.
    EXPECT_EQ(ctl.pruefeEindeutig(zustand, {vorlage("PosWert", {{1, 1}, {1, 1}, {1, 3}}, {1, 1})}), W);
    EXPECT_EQ(ctl.pruefeEindeutig(zustand, {vorlage("PosWert", {{1, 1}, {2, 2}, {1, 3}}, {1, 1})}), F);
    EXPECT_EQ(ctl.pruefeEindeutig(zustand, {}), F);
}

TEST_F(TabellenTest, EqualRowsAreDuplicatesAndRowsEqualUpToSharedGapsUncertain) {
    const auto zeile = [this](std::int32_t p, const char* text, const char* wert) {
        // An empty text means that the field is not entered at all, which leaves a real gap in the
        // row.
        if (*text != '\0') daten.mit("/Anm/Pos/PosText", {1, p, 1}, text, 1);
        if (*wert != '\0') daten.mit("/Anm/Pos/PosWert", {1, p, 1}, wert, 1);
    };
    zeile(1, "a", "5");
    zeile(2, "a", "5");
    zeile(3, "b", "");
    zeile(4, "b", "");
    zeile(5, "", "");
    const MainValidatorController& ctl = lauf();
    // A range of -1 takes the value of the loop state, so the same two columns serve each row;
    // PosText is fixed to its first instance.
    const Templates spalten{vorlage("PosText", {{-1, -1}, {-1, -1}, {1, 1}}, {-1, -1}),
                            vorlage("PosWert", {{-1, -1}, {-1, -1}, {-1, -1}}, {-1, -1})};
    // The caller keeps both sets and the flag and hands them to each call for the same table. The
    // flag is true after the first call.
    std::set<Indices> doppelt;
    std::set<Indices> unsicher;
    bool berechnet = false;
    const auto fuer = [&](std::int32_t p) {
        return ctl.zeilenDoppelt(IterationState({1, 1, p, 1}, ""), spalten, {2}, doppelt, unsicher, berechnet, -1);
    };
    // Rows 1 and 2 agree in both columns. Rows 3 and 4 agree in the text b but both lack the
    // number, which makes them uncertain and keeps them out of doppelt. Row 5 is empty and is no
    // duplicate.
    EXPECT_EQ(fuer(1), W);
    EXPECT_TRUE(berechnet);
    EXPECT_EQ(fuer(2), W);
    EXPECT_EQ(fuer(3), U);
    EXPECT_EQ(fuer(4), U);
    EXPECT_EQ(fuer(5), F);
    EXPECT_EQ(doppelt, (std::set<Indices>{{1, 1, 1, 1}, {1, 1, 2, 1}}));
}

TEST_F(TabellenTest, EachEntryOfARowIsReadAsItsOwnFieldWants) {
    // Rows of a number and a text: a text is never read as a number, "1" and "1,0" are the same number,
    // whichever column comes first.
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "1", 1).mit("/Anm/Pos/PosText", {1, 1, 1}, "Apfel", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "1", 1).mit("/Anm/Pos/PosText", {1, 2, 1}, "Birne", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 3, 1}, "1,0", 1).mit("/Anm/Pos/PosText", {1, 3, 1}, "Apfel", 1);
    const MainValidatorController& ctl = lauf();
    const RtIdentifierTemplate wert = vorlage("PosWert", {{-1, -1}, {-1, -1}, {-1, -1}}, {-1, -1});
    const RtIdentifierTemplate text = vorlage("PosText", {{-1, -1}, {-1, -1}, {1, 1}}, {-1, -1});
    for (const Templates& spalten : {Templates{wert, text}, Templates{text, wert}}) {
        // Fresh for each column order, so that no result of the first order is carried into the
        // second.
        std::set<Indices> doppelt;
        std::set<Indices> unsicher;
        bool berechnet = false;
        const auto fuer = [&](std::int32_t p) {
            return ctl.zeilenDoppelt(IterationState({1, 1, p, 1}, ""), spalten, {2}, doppelt, unsicher, berechnet, -1);
        };
        // Rows 1 and 3 match because 1 equals 1,0 and the text is Apfel in both; row 2 has the
        // same number but the text Birne.
        EXPECT_EQ(fuer(1), W) << spalten.front().getName();
        EXPECT_EQ(fuer(2), F) << spalten.front().getName();
        EXPECT_EQ(fuer(3), W) << spalten.front().getName();
    }
}

TEST_F(TabellenTest, ALineWithValuesAfterAnEmptyOne) {
    daten.mit("/Anm/Pos/PosText", {1, 1, 1}, "eins", 1).mit("/Anm/Pos/PosText", {1, 3, 1}, "drei", 1);
    const MainValidatorController& ctl = lauf();
    const Templates text{vorlage("PosText", {{-1, -1}, {-1, -1}, {1, 1}}, {-1, -1})};
    EXPECT_EQ(ctl.zeilenNichtAufsteigend(IterationState({1, 1, 3}, ""), text), U);
    EXPECT_EQ(ctl.zeilenNichtAufsteigend(IterationState({1, 1, 1}, ""), text), F);
    EXPECT_EQ(ctl.zeilenNichtAufsteigend(IterationState({1, 1, 2}, ""), text), F);
    // A state without a line level.
    EXPECT_EQ(ctl.zeilenNichtAufsteigend(IterationState({1, 1}, ""), text), F);

    const RtIdentifierTemplate allePos = vorlage("PosText", {{1, 1}, {1, 5}, {1, 1}}, {1, 1});
    EXPECT_EQ(ctl.sindIndizesLueckenlos(zustand, {allePos}), F);
    EXPECT_EQ(ctl.sindIndizesLueckenlos(zustand, {}), F);
}

TEST_F(TabellenTest, IndicesWithoutGap) {
    for (std::int32_t p = 1; p <= 3; ++p) daten.mit("/Anm/Pos/PosText", {1, p, 1}, "x", 1);
    // The template reaches to position 5 but the texts end at 3: empty positions after the last
    // filled one are no gap.
    EXPECT_EQ(lauf().sindIndizesLueckenlos(zustand, {vorlage("PosText", {{1, 1}, {1, 5}, {1, 1}}, {1, 1})}), U);
}

TEST_F(TabellenTest, GapsInTheRunningNumbersAndUsbNumbersOfAForm) {
    daten.mit("/Anm/Betrag", {2, 1}, "1", 1).mit("/Anm/Betrag", {1, 1}, "1", 3);
    const MainValidatorController& ctl = lauf();
    // Number 1 has form 2 but no form 1, which is a gap. Number 2 has no form at all and so none.
    // Among the USB numbers 1 and 3, the 2 is missing.
    EXPECT_EQ(ctl.hatLueckenLaufendeNummern("Anm", 1), U);
    EXPECT_EQ(ctl.hatLueckenLaufendeNummern("Anm", 2), F);
    EXPECT_EQ(ctl.hatLueckenLaufendeNummern("Fremd", 1), F);
    EXPECT_EQ(ctl.hatLueckenUsb("Anm"), U);

    // Fills both gaps; the answers then need a new run over the changed data.
    daten.mit("/Anm/Betrag", {1, 1}, "1", 1).mit("/Anm/Betrag", {1, 1}, "1", 2);
    MainValidatorController& ohneLuecke = lauf();
    EXPECT_EQ(ohneLuecke.hatLueckenLaufendeNummern("Anm", 1), F);
    EXPECT_EQ(ohneLuecke.hatLueckenUsb("Anm"), F);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
