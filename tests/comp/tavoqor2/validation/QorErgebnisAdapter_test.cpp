/*
 * Checks the adapter that takes the errors and hints of the rule engine and writes them as entries
 * into a ProcessingResult. Each test builds a Fixture, puts an adapter over its transfer data,
 * block, meta model and result, reports through the adapter and then reads both the entries and
 * the counts by kind. The two can differ: some errors are recorded without being counted, and some
 * are dropped altogether. The block supplies the ticket, the meta model decides how a field is
 * named, and the transfer data say whether it is a test case.
 */
#include "comp/tavoqor2/validation/QorErgebnisAdapter.h"

#include <gtest/gtest.h>

#include <limits>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORErklDaten.h"
#include "comp/tavoqor2/data/QORErklDatenWrapper.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "tests/comp/support/FakeMeta.h"
#include "tests/comp/support/FakeRequest.h"
#include "vindelrules/model/MetaKeys.h"

using tavo::fakes::FakeMeta;
using tavo::fakes::FakeTransferDaten;
using tavo::qor2::ProcessingResult;
using tavo::qor2::QORDaten;
using tavo::qor2::QorErgebnisAdapter;
using tavo::qor2::QORIdentifier;
using tavo::qor2::ResultEntry;
using Indices = QORIdentifier::Indices;
namespace vr = vindelrules_39_0;

namespace {

const QORIdentifier kKz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", Indices{1, 1, 1, 1});
const vr::IdentifierSet kNone;

struct Fixture {
    FakeTransferDaten transfer;
    FakeMeta meta;
    // The path of the block inside the whole document. Field locations in the entries start below
    // it, at /Anmeldungssteuern[1].
    QORDaten block{"/Vindel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
    ProcessingResult result;

    // Each entry for this block carries the ticket, so T1 is expected as the first member.
    Fixture() { block.setNutzdatenTicket("T1"); }
};

}  // namespace

TEST(QorErgebnisAdapter, RecordsAnErrorWithTheLocationWithoutPrefix) {
    Fixture f;
    QorErgebnisAdapter adapter(f.transfer, f.block, f.meta, f.result);
    adapter.fehler("UStVA_Kz09", "110085065", &kKz09, "Text", vr::ART_WERTFEHLER, kNone, kNone, kNone);

    ASSERT_EQ(f.result.getFehlerCount(), 1u);
    // The location names an index for each path part. The two members after it come from the
    // indices as well, and the two empty ones are expected because neither a sub-area number nor a
    // private Kennnummer is set.
    const ResultEntry expected{"T1",         "/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz09[1]",
                               "1",          "1",
                               "",           "",
                               "UStVA_Kz09", "110085065",
                               "Text"};
    EXPECT_EQ(f.result.getFehlerEintrag(0), expected);
    EXPECT_EQ(adapter.anzahl(vr::ART_WERTFEHLER), 1);
    EXPECT_EQ(adapter.anzahl(vr::ART_AUSLASSUNGSFEHLER), 0);
}

TEST(QorErgebnisAdapter, UniqueFieldNamesGiveTheLastPathPart) {
    Fixture f;
    f.meta.werte.werte[vr::KEY_Feldnamen_Eindeutig] = true;
    QorErgebnisAdapter adapter(f.transfer, f.block, f.meta, f.result);
    adapter.hinweis("R", "1", &kKz09, "H", vr::ART_WERTFEHLER, kNone, kNone, kNone);
    EXPECT_EQ(f.result.getHinweisEintrag(0).feldidentifikator, "Kz09");
    EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    EXPECT_EQ(adapter.anzahl(vr::ART_WERTFEHLER), 0);  // a hint of kind 1 counts as a hint only

    f.meta.werte.werte[vr::KEY_Feldnamen_Eindeutig] = std::string("true");  // not a flag: not unique
    // A new adapter is built after the change, so the test holds whether the flag is read at
    // construction or at each report. Both adapters write into the same result, hence index 1 for
    // the second hint.
    QorErgebnisAdapter other(f.transfer, f.block, f.meta, f.result);
    other.hinweis("R", "1", &kKz09, "H", 1, kNone, kNone, kNone);
    EXPECT_EQ(f.result.getHinweisEintrag(1).feldidentifikator.substr(0, 20), "/Anmeldungssteuern[1");
}

TEST(QorErgebnisAdapter, IndexAndNumberTexts) {
    struct Case {
        Indices indices;
        std::int32_t number;
        std::string mehrfachzeile, lfdNr, untersachbereich;
    };
    // The last index becomes mehrfachzeilenindex unchanged, so -5 stays "-5". The first becomes
    // lfdNrVordruck, where -5 gives "0". For the number, -2 gives an empty text and 7 gives "7",
    // while the smallest 32-bit value -2147483648 gives "-2", its first two characters.
    const Case kCases[] = {
        {{-5, 1, 1, 3}, -2, "3", "0", ""},
        {{2, 1, 1, -5}, 7, "-5", "2", "7"},
        {{1, 1, 1, 1}, std::numeric_limits<std::int32_t>::min(), "1", "1", "-2"},
    };
    for (const auto& [indices, number, mehrfachzeile, lfdNr, untersachbereich] : kCases) {
        Fixture f;
        const QorErgebnisAdapter adapter(f.transfer, f.block, f.meta, f.result);
        const QORIdentifier feld(kKz09.getName(), indices, number);
        // buildEintrag only returns the entry, so a const adapter is enough and the result stays
        // empty.
        const ResultEntry entry = adapter.buildEintrag("R", "1", &feld, "");
        EXPECT_EQ(entry.mehrfachzeilenindex, mehrfachzeile) << number;
        EXPECT_EQ(entry.lfdNrVordruck, lfdNr) << number;
        EXPECT_EQ(entry.untersachbereich, untersachbereich) << number;
    }
}

TEST(QorErgebnisAdapter, TestIdNumberErrorsAreDroppedOnlyInATestCase) {
    for (const bool testfall : {true, false}) {
        Fixture f;
        f.transfer.testfall = testfall;
        QorErgebnisAdapter adapter(f.transfer, f.block, f.meta, f.result);
        adapter.fehler("formalePruefung", "testIDNummer", &kKz09, "T", vr::ART_WERTFEHLER, kNone, kNone, kNone);
        adapter.hinweis("formalePruefung", "testIDNummer", &kKz09, "T", vr::ART_WERTFEHLER, kNone, kNone, kNone);
        // In a test case the error with this rule and number leaves neither an entry nor a count;
        // otherwise it is treated like any other value error.
        EXPECT_EQ(f.result.getFehlerCount(), testfall ? 0u : 1u);
        EXPECT_EQ(adapter.anzahl(vr::ART_WERTFEHLER), testfall ? 0 : 1);
        EXPECT_EQ(f.result.getHinweisCount(), 1u);  // hints are never dropped
    }
}

TEST(QorErgebnisAdapter, ErrorsOfOtherKindsAreRecordedButNotCounted) {
    Fixture f;
    QorErgebnisAdapter adapter(f.transfer, f.block, f.meta, f.result);
    adapter.fehler("R", "1", &kKz09, "T", 2, kNone, kNone, kNone);
    // addFehler takes the text and the kind in another order than fehler, but ends in the same
    // list and counts.
    adapter.addFehler("R", "2", &kKz09, kNone, "T", vr::ART_AUSLASSUNGSFEHLER);
    EXPECT_EQ(f.result.getFehlerCount(), 2u);
    // Kind 2 is kept as an entry, yet asking for its count gives 0, so the number of entries may
    // be greater than the sum of the counts.
    EXPECT_EQ(adapter.anzahl(2), 0);
    EXPECT_EQ(adapter.anzahl(vr::ART_WERTFEHLER), 0);
    EXPECT_EQ(adapter.anzahl(vr::ART_AUSLASSUNGSFEHLER), 1);
}

TEST(QorErgebnisAdapter, DeclarationDataGiveTicketAndPrivateKennnummerOfTheWrappedData) {
    Fixture f;
    tavo::qor2::QORErklDaten daten;
    daten.setNutzdatenTicket("E1");
    const QORIdentifier feld("/E/F", Indices{1, 1});
    // Stored under the field identifier; the error below has to name the same path and indices for
    // K9 to be found.
    daten.setPrivateKennnummer(feld, "K9");
    const tavo::qor2::QORErklDatenWrapper wrapper(daten, f.meta);
    QorErgebnisAdapter adapter(f.transfer, wrapper, f.meta, f.result);
    adapter.fehler("R", "1", &feld, "T", vr::ART_WERTFEHLER, kNone, kNone, kNone);
    // An error without a field is allowed: the pointer may be null, and the entry then has an
    // empty location but keeps its text.
    adapter.fehler("R", "1", nullptr, "ohne Feld", vr::ART_WERTFEHLER, kNone, kNone, kNone);
    EXPECT_EQ(f.result.getFehlerEintrag(0).nutzdatenticket, "E1");
    EXPECT_EQ(f.result.getFehlerEintrag(0).privateKennnummer, "K9");
    EXPECT_EQ(f.result.getFehlerEintrag(1).feldidentifikator, "");
    EXPECT_EQ(f.result.getFehlerEintrag(1).text, "ohne Feld");
}
