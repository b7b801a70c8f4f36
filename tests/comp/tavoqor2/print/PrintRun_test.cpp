// The print run: one engine call per payload block, the first failure ends the run.
#include "comp/tavoqor2/print/PrintRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "host/api/IPrintDaten.h"
#include "host/api/IPrintEngine.h"
#include "host/api/PrintObjects.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::qor2 {
namespace {

namespace iface = plugin2::iface;

struct EngineCall {
    std::string pdfDateiname;
    std::int32_t index;
    std::int32_t anzahl;
    bool severalBlocks;
    std::string pageDescription;
    std::string ticket;
};

/// Answers the codes of `codes` call by call (0 beyond them); throws at call `throwAt`.
class FakeEngine : public iface::IPrintEngine {
public:
    std::int32_t createPdf(iface::IVorgang&, iface::IPrintDaten& daten, const print2::ObjectFactory&,
                           const std::string& pageDescription, bool severalBlocks, std::int32_t reserved1,
                           std::int32_t reserved2) override {
        EXPECT_EQ(reserved1, 0);
        EXPECT_EQ(reserved2, 0);
        const std::size_t call = calls.size();
        calls.push_back({daten.getPdfDateiname(), daten.getIndex(), daten.getAnzahl(), severalBlocks, pageDescription,
                         daten.getNutzdatenblock().getNutzdatenTicket()});
        if (throwAt && *throwAt == call) throw std::runtime_error("Seite zu klein");
        return call < codes.size() ? codes[call] : 0;
    }

    std::vector<std::int32_t> codes;
    std::optional<std::size_t> throwAt;
    std::vector<EngineCall> calls;
};

struct PrintRun : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeVorgang vorgang;
    fakes::FakeHostDefinitionen definitionen;
    FakeEngine engine;
    print2::ObjectFactory factory;

    void blocks(const std::vector<const char*>& tickets) {
        auto liste = QORNutzdatenListe::create();
        for (const char* ticket : tickets) {
            auto block = std::make_unique<QORDaten>();
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        vorgang.setNutzdaten(std::move(liste));
    }
    std::int32_t run() { return runPrint(nullptr, vorgang, engine, factory, definitionen, "<tavoprint/>", nullptr); }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const EngineCall& call : engine.calls) names.push_back(call.pdfDateiname);
        return names;
    }
};

TEST_F(PrintRun, ZeroBlocksAnswerZeroAfterTheBeginAndEndLines) {
    blocks({});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(host.logger.at(iface::LOG_PROGRESS),
              (std::vector<std::string>{"Beginne PDF-Erstellung von 0 Nutzdatenbloecken",
                                        "Beende PDF-Erstellung: Keine Fehler"}));
}

TEST_F(PrintRun, ARequestWithoutPayloadListAnswers610001001) {
    EXPECT_EQ(run(), 610001001);
    EXPECT_TRUE(host.logger.has({iface::LOG_ERROR, "Keine Nutzdaten vorhanden"}));
}

TEST_F(PrintRun, EachBlockGetsItsOwnFileNameAndView) {
    struct Case {
        const char* requested;
        std::vector<const char*> tickets;
        std::vector<std::string> names;
    };
    const Case kCases[] = {
        {"a/b.pdf", {"T1", "T2"}, {"a\\b_T1.pdf", "a\\b_T2.pdf"}},
        {"x_%t_%t.pdf", {"T1", "T2"}, {"x_T1_T1.pdf", "x_T2_T2.pdf"}},
        {"a/b.pdf", {"T1"}, {"a\\b.pdf"}},
    };
    for (const Case& c : kCases) {
        engine.calls.clear();
        vorgang.transferDaten.pdfDateiname = c.requested;
        blocks(c.tickets);
        EXPECT_EQ(run(), 0) << c.requested;
        EXPECT_EQ(names(), c.names) << c.requested;
        const auto anzahl = static_cast<std::int32_t>(c.tickets.size());
        for (std::int32_t i = 0; i < anzahl; ++i) {
            const EngineCall& call = engine.calls.at(static_cast<std::size_t>(i));
            EXPECT_EQ(call.index, i);
            EXPECT_EQ(call.anzahl, anzahl);
            EXPECT_EQ(call.severalBlocks, anzahl > 1);
            EXPECT_EQ(call.pageDescription, "<tavoprint/>");
            EXPECT_EQ(call.ticket, c.tickets[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_TRUE(host.logger.has({iface::LOG_DETAIL, "Beginn PDF-Erstellung des 1-ten Nutzdatenblocks"}));
    EXPECT_TRUE(host.logger.has({iface::LOG_DETAIL, "Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler"}));
}

TEST_F(PrintRun, TheFirstFailingBlockEndsTheRunWithItsCode) {
    vorgang.transferDaten.pdfDateiname = "u.pdf";
    blocks({"T1", "T2", "T3"});
    engine.codes = {0, 5, 0};
    EXPECT_EQ(run(), 5);
    EXPECT_EQ(names(), (std::vector<std::string>{"u_T1.pdf", "u_T2.pdf"}));
    EXPECT_TRUE(host.logger.has({iface::LOG_ERROR, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 5"}));
    EXPECT_EQ(host.logger.at(iface::LOG_PROGRESS).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");

    engine.calls.clear();
    engine.codes = {-3};
    EXPECT_EQ(run(), -3);
    EXPECT_TRUE(host.logger.has({iface::LOG_ERROR, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = -3"}));
}

TEST_F(PrintRun, AnExceptionOfTheEngineBecomes610001001) {
    vorgang.transferDaten.pdfDateiname = "u.pdf";
    blocks({"T1", "T2"});
    engine.throwAt = 0;
    EXPECT_EQ(run(), 610001001);
    EXPECT_EQ(engine.calls.size(), 1U);
    EXPECT_TRUE(
        host.logger.has({iface::LOG_ERROR, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite zu klein"}));
    EXPECT_TRUE(
        host.logger.has({iface::LOG_ERROR, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610001001"}));
}

// The ticket is data of the submission; a host that skipped the write-access check must not get a PDF
// written outside the requested directory, nor one without a name.
TEST_F(PrintRun, ABlockWhoseTicketGivesNoFileNameIsNotPrinted) {
    vorgang.transferDaten.pdfDateiname = "out/u.pdf";
    blocks({"T1", "../T2", "T3"});
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(names(), std::vector<std::string>{"out\\u_T1.pdf"});
    EXPECT_TRUE(host.logger.has({iface::LOG_ERROR, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"}));
    EXPECT_EQ(host.logger.at(iface::LOG_PROGRESS).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
}

}  // namespace
}  // namespace tavo::qor2
