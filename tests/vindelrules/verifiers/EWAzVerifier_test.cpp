/*
 * Checks the file-number verifier on two sides: the codes verify returns, and the conversion
 * between internal and display form. One table with a valid number per state feeds both the
 * check-digit test and the round trip, so an entry changed there has to stay valid for both.
 * Verification runs with a null host pointer, while conversion gets a FakeDefdaten whose set of
 * abbreviations takes part in accepting the suffix after "@". A failed conversion shows up either
 * as the unchanged input paired with a message or as a std::invalid_argument.
 */
#include "vindelrules/verifiers/ewaz/EWAzVerifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/verifiers/FakeDefdaten.h"

namespace vindelrules_39_0 {
namespace {

using testfakes::FakeDefdaten;
using testfakes::fehlertextVon;
using ::testing::Pair;

struct EwazFall {
    const char* kuerzel;
    const char* nummer;
};

// A valid file number of every state, each with its own method.
constexpr EwazFall kGueltige[] = {
    {"BW", "280112345678901236"}, {"BY", "910212345678901233"}, {"BE", "111212345675"},
    {"BB", "304612345678901236"}, {"HB", "245712345677"},       {"HH", "221612345674"},
    {"HE", "260112345678901236"}, {"MV", "407212345678901236"}, {"NI", "231112345678901235"},
    {"NW", "51011231567899"},     {"RP", "270112345678901230"}, {"SL", "101012345678901236"},
    {"SN", "320212345678901238"}, {"ST", "310212345678901233"}, {"SH", "217100185008"},
    {"TH", "415112345678901230"},
};

TEST(EWAzVerifier, EveryStateAcceptsItsNumberAndRefusesAnotherCheckDigit) {
    const EWAzVerifier verifier;
    for (const auto& [kuerzel, nummer] : kGueltige) {
        EXPECT_EQ(verifier.verify(nummer, nullptr), 0) << kuerzel;
        std::string falsch = nummer;
        // Moves the last digit up by one and wraps 9 to 0, so "51011231567899" becomes
        // "51011231567890". The length and all other digits stay valid, which is why 1603 is
        // expected and not a form or office code.
        falsch.back() = static_cast<char>('0' + (falsch.back() - '0' + 1) % 10);
        EXPECT_EQ(verifier.verify(falsch, nullptr), 1603) << kuerzel;
    }
}

TEST(EWAzVerifier, FormOfficeAndStateConditions) {
    const EWAzVerifier verifier;
    // 1601 stands for a wrong form, 1602 for an office without a list entry and 1603 for a wrong
    // check digit. The two Schleswig-Holstein rows sit just past a limit: "217100184998" has 8499
    // after district 001, one below 8500, and "217189985008" has district 899, one above 898.
    const std::pair<const char*, std::int32_t> kFaelle[] = {
        {"111212345674", 1603},
        {"112812345670", 1602},    // office 1128 is not in Berlin's list
        {"11121234567", 1601},     // 11 digits
        {"1112123456750", 1601},   // Berlin has 12, not 13
        {"217100184998", 1601},    // Schleswig-Holstein numbers from 8500 on
        {"217189985008", 1601},    // and districts up to 898
        {"51011232567899", 1601},  // North Rhine-Westphalia: "1" or "3" at position 7
        {"121212345675", 1601},    // no state 12
        // The first two digits fit the state but have no office list.
        {"930212345678901233", 1602},
        {"", 1601},
        {" 9102123456789012", 1601},
    };
    for (const auto& [wert, code] : kFaelle) EXPECT_EQ(verifier.verify(wert, nullptr), code) << wert;
}

TEST(EWAzVerifier, DisplayFormRoundTripOfEveryState) {
    const EWAzVerifier verifier;
    const FakeDefdaten defdaten;
    for (const auto& [kuerzel, nummer] : kGueltige) {
        const auto [anzeige, meldung] = verifier.convertToDisplay(nummer, &defdaten);
        EXPECT_EQ(meldung, "") << kuerzel;
        // The display form does not name its state, so the abbreviation has to be appended after
        // "@" before the way back can restore the dropped leading digits.
        EXPECT_THAT(verifier.convertToInternal(anzeige + "@" + kuerzel, &defdaten), Pair(nummer, "")) << anzeige;
    }
    // Bavaria's display form loses the leading 9, and the suffix "@BY" brings it back. Slashes,
    // blanks and hyphens between the digits are ignored: "12 123-45675@BE" gives 1212345675 with
    // 11 put in front.
    EXPECT_THAT(verifier.convertToDisplay("910212345678901233", &defdaten), Pair("10212345678901233", ""));
    EXPECT_THAT(verifier.convertToInternal("102/123/4567/890/1233@BY", &defdaten), Pair("910212345678901233", ""));
    EXPECT_THAT(verifier.convertToInternal("12 123-45675@BE", &defdaten), Pair("111212345675", ""));
}

TEST(EWAzVerifier, ConversionFailures) {
    const EWAzVerifier verifier;
    FakeDefdaten defdaten;
    // One slash between groups is accepted, two in a row are not. The value comes back exactly as
    // given, so a caller has to look at the message to notice the failure.
    EXPECT_THAT(verifier.convertToInternal("102//123/4567/890/1233@BY", &defdaten),
                Pair("102//123/4567/890/1233@BY", "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."));
    EXPECT_THAT(verifier.convertToDisplay("111212345674", &defdaten),
                Pair("111212345674",
                     "Konvertiere nur gültige Einheitswert-Aktenzeichen. Sie haben ein ungültiges "
                     "Einheitswert-Aktenzeichen angegeben."));

    // Discards the converted pair and keeps only the exception's message. A conversion that does
    // not throw yields "kein Fehler" and so fails the comparison.
    const auto fehler = [&](const IDefdatenSteuernummer* daten, const char* wert) {
        return fehlertextVon<std::invalid_argument>([&] { verifier.convertToInternal(wert, daten); });
    };
    EXPECT_EQ(fehler(nullptr, "102/123/4567/890/1233@BY"), "Der Parameter IDefdatenSteuernummer ist nullptr.");
    EXPECT_EQ(fehler(&defdaten, "102/123/4567/890/1233@XX"), "Das übergebene Bundeslandkürzel \"XX\" ist nicht gültig");
    // Known to the host but no federal state.
    EXPECT_EQ(fehler(&defdaten, "102/123/4567/890/1233@AT"), "Das übergebene Bundeslandkürzel \"AT\" ist nicht gültig");
    // BY is a real state, but the host no longer knows it. Together with AT this shows that both
    // conditions must hold: a federal state, and an abbreviation the host accepts.
    defdaten.kuerzel.erase("BY");
    EXPECT_EQ(fehler(&defdaten, "102/123/4567/890/1233@BY"), "Das übergebene Bundeslandkürzel \"BY\" ist nicht gültig");
}

}  // namespace
}  // namespace vindelrules_39_0
