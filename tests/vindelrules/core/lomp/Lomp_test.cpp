/*
 * Checks two LOMP adapters that sit between the rules and the caller's objects. LompErgebnisImpl
 * filters reports on their way to a result receiver and counts them by kind. LompLoggerImpl hands
 * messages to a delegate or, lacking one, writes the severe ones to a stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/vindelrules/support/Protokolle.h"
#include "vindelrules/core/lomp/LompErgebnisImpl.h"
#include "vindelrules/core/lomp/LompLoggerImpl.h"

namespace vindelrules_39_0::testing {
namespace {

TEST(LompErgebnisImpl, KeepsBackTestNumbersAndPassesEverythingElse) {
    ErgebnisProtokoll ziel;
    LompErgebnisImpl lomp(&ziel);
    const RtExternalIdentifier feld("/Kopf/IdNr", {1, 1}, NUMBER_NONE);
    // Both testIDNummer reports are held back, whether they come as error or as hint.
    lomp.fehler("formalePruefung", "testIDNummer", &feld, "Testnummer", ART_WERTFEHLER, {&feld}, {}, {});
    lomp.hinweis("R", "testIDNummer", &feld, "Testnummer", ART_WERTFEHLER, {}, {}, {});
    lomp.fehler("formalePruefung", "ungueltigeIDNummer", &feld, "falsch", ART_WERTFEHLER, {&feld}, {}, {});
    lomp.hinweis("R", "h", &feld, "Hinweis", ART_AUSLASSUNGSFEHLER, {}, {}, {});
    EXPECT_EQ(ziel.ids(), (std::vector<std::string>{"ungueltigeIDNummer", "h"}));
    EXPECT_EQ(ziel.berichte[0].felder1, std::vector<RtExternalIdentifier>{feld});
    // Two errors of this kind went in, but the withheld test number is not counted.
    EXPECT_EQ(lomp.anzahl(ART_WERTFEHLER), 1);
}

TEST(LompLoggerImpl, WithoutADelegateWritesWarnErrorAndFatalWithTheirPrefix) {
    std::ostringstream strom;
    const LompLoggerImpl logger(nullptr, strom);
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // Debug, info and trace leave no text here; each written message ends with its own line feed.
    EXPECT_EQ(strom.str(), "WARN::w\nERROR::e\nFATAL::f\n");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
}

TEST(LompLoggerImpl, WithADelegateForwardsUnfilteredAndAnswersItsLevels) {
    std::ostringstream strom;
    LogProtokoll delegat;
    delegat.infoAn = true;
    const LompLoggerImpl logger(&delegat, strom);
    logger.debug("d");
    logger.warn("w");
    // The debug text reaches the delegate even though its debug level is off, as the question
    // further down shows.
    EXPECT_EQ(delegat.eintraege, (std::vector<std::pair<std::string, std::string>>{{"debug", "d"}, {"warn", "w"}}));
    EXPECT_TRUE(strom.str().empty());
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isInfoEnabled());
}

}  // namespace
}  // namespace vindelrules_39_0::testing
