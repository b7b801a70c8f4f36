/*
 * Exercises a print condition that reads variables of the format state and answers whether a hint
 * is to be printed. The server mode and the document type FZD rule the hint out; otherwise preview
 * and debug prints get it, and a live print gets it if the case is marked as signed with "ja".
 * Where needed information cannot be reached, the condition logs an error and answers false.
 */
#include "comp/tavoqor2/print/Bedingung_nichtFuerFABestimmt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/api/PrintVariables.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakePrint.h"

namespace tavo::print2 {
namespace {

using plugin2::iface::LOG_ERROR;

TEST(Bedingung_nichtFuerFABestimmt, PrintsTheHintForPreviewsAndSignedLivePrintsThatTheServerDoesNotMake) {
    struct Case {
        // An empty optional means that the variable is not set at all, which is a different input
        // from an empty text.
        std::optional<std::string> betriebsmodus, dokumentTyp;
        std::optional<std::int32_t> druckmodus;
        std::optional<std::string> signiert;
        bool hinweis;
    };
    const std::optional<std::string> kNone;
    // The server and FZD rows use "ja" with a preview, which would give true for a client without
    // that type, so they show that these two take precedence. A missing or unknown mode of
    // operation counts like "client", and a missing print mode with "ja" gives true as well.
    const Case kCases[] = {
        {"client", kNone, PRINT_MODE_PREVIEW, kNone, true},    {"client", kNone, PRINT_MODE_DEBUG, "nein", true},
        {"client", kNone, PRINT_MODE_LIVE, "nein", false},     {"client", kNone, PRINT_MODE_LIVE, "ja", true},
        {"client", kNone, std::nullopt, "ja", true},           {"client", kNone, PRINT_MODE_LIVE, kNone, false},
        {"client", "FZD", PRINT_MODE_PREVIEW, "ja", false},    {"client", "ABC", PRINT_MODE_PREVIEW, "ja", true},
        {"server", kNone, PRINT_MODE_PREVIEW, "ja", false},    {"server", kNone, PRINT_MODE_LIVE, "ja", false},
        {"unbekannt", kNone, PRINT_MODE_PREVIEW, kNone, true}, {kNone, kNone, PRINT_MODE_LIVE, "ja", true},
    };
    for (const Case& c : kCases) {
        // Host and state are made anew for each row, so that a variable set by one row cannot act
        // on the next.
        fakes::FakeHost host;
        fakes::FakeFormatState state;
        if (c.betriebsmodus) state.global.setStringVariable("export.tavoprint.betriebsmodus", *c.betriebsmodus);
        if (c.dokumentTyp) state.global.setStringVariable("export.dokument.typ", *c.dokumentTyp);
        if (c.druckmodus) state.global.setIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), *c.druckmodus);
        if (c.signiert) state.global.setStringVariable("export.steuerfall.istSigniert", *c.signiert);
        // Unset inputs appear in the failure message as "-" and an unset print mode as -1.
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(state), c.hinweis)
            << c.betriebsmodus.value_or("-") << " " << c.dokumentTyp.value_or("-") << " " << c.druckmodus.value_or(-1)
            << " " << c.signiert.value_or("-");
    }
}

TEST(Bedingung_nichtFuerFABestimmt, LogsWhatItMissesAndThenAnswersFalse) {
    struct Case {
        bool hasGlobal, offersDataSet;
        const char* log;
    };
    const Case kCases[] = {
        {false, true,
         "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird "
         "ignoriert!"},
        {true, false, "Kann Service TAVOData zum Zugriff auf TAVOData nicht auffinden - Bedingung wird ignoriert"},
        {true, true,
         "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
         "ausgegangen, dass fuer FA bestimmt ist"},
    };
    for (const Case& c : kCases) {
        fakes::FakeHost host;
        fakes::FakeFormatState state;
        state.hasGlobal = c.hasGlobal;
        state.offersDataSet = c.offersDataSet;
        // Client and live mode without a signature variable: this combination has to ask for the
        // signature, so the third row gets as far as the message about it while the first two end
        // earlier.
        state.global.setStringVariable("export.tavoprint.betriebsmodus", "client");
        state.global.setIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), PRINT_MODE_LIVE);
        EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(state)) << c.log;
        // Compared as a whole list, so exactly one error is expected: the first obstacle ends the
        // evaluation.
        EXPECT_EQ(host.logger.at(LOG_ERROR), std::vector<std::string>{c.log});
    }
}

}  // namespace
}  // namespace tavo::print2
