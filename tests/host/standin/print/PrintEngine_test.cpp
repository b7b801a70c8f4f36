/*
 * Runs whole prints against the in-memory fakes and compares two records: what the attendants
 * heard, in attendantCalls(), and what the page writer was told, in writer_->calls. The fixture
 * clears the first and makes a new second for each test, so a test sets its data or flags first,
 * prints once and then reads the records. Variants of the page description come from changed(),
 * which replaces pieces of the shared text. The expected lines use the text format of
 * RecordingPageWriter, so a change of that format changes them too.
 */
#include "host/standin/print/PrintEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/host/standin/print/PrintEngineFixture.h"

namespace {

using namespace tavo::standin::print;
using namespace tavo::standin::print::testing;

TEST_F(PrintEngineTest, WalksTheBlocksWithValuesAndPrintsWhatTheAttendantsSet) {
    // The recording writer does no layout, so the page count has to be set by hand before the
    // print. With 2, the footer template is expected twice, once per page number.
    writer_->pages = 2;
    ASSERT_EQ(print(kPageDescription), kPrintOk) << log_.str();

    // Zweiter comes before Erster because benutzeKomponenten lists them so, although the component
    // elements stand the other way round. The block Leer is missing from the calls: its one field,
    // /Fall/Fehlt, is not in the data.
    const Calls expectedAttendants = {
        "Zweiter configure",
        "Erster configure",
        "Zweiter exportVordruck Formular 1",
        "Erster exportVordruck Formular 1",
        "Zweiter markiereBlockanfang Betraege",
        "Erster markiereBlockanfang Betraege",
        "Zweiter processField /Fall/Kz81 wert=1234 sb=11 kz=81 feldformat=GeldBetragOhneCent",
        "Erster processField /Fall/Kz81 wert=1234 sb=11 kz=81 feldformat=GeldBetragOhneCent",
        "Zweiter processField /Fall/Text wert=${k_kopf} sb= kz= feldformat=String",
        "Erster processField /Fall/Text wert=${k_kopf} sb= kz= feldformat=String",
    };
    EXPECT_EQ(attendantCalls(), expectedAttendants);

    // Values from the payload are printed as they stand, also where they look like template text; the
    // Kennzahl of one field does not carry over to the next.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): the long call texts are split to fit the line.
    const Calls expectedPage = {
        "title(Fall von Muster ${k_kopf})",
        "paragraph(Fall von Muster ${k_kopf}; fett 12 links; 0; 0)",
        "paragraph(Druckmodus 2, Betrieb 2; normal 9 links; 0; 2)",
        "paragraph(Beträge im Betraege; normal 9 links; 5; 0)",
        "row(12 [10 normal 9 links] Umsätze (12) [0 normal 9 links] 81 [0 normal 9 links] "
        "1234 [30 fett 9 rechts] ; 1; rule)",
        "row(13 [10 normal 9 links] Text [0 normal 9 links]  [0 normal 9 links] "
        "${k_kopf} [30 fett 9 rechts] ; 1; rule)",
        "fixedText(1; Seite 1 von 2; normal 9 rechts; 190, 285)",
        "fixedText(2; Seite 2 von 2; normal 9 rechts; 190, 285)",
        "save(out/sub/block.pdf)",
    };
    // NOLINTEND(bugprone-suspicious-missing-comma)
    EXPECT_EQ(writer_->calls, expectedPage);
}

TEST_F(PrintEngineTest, APreviewIsPrintedInPrintModeOne) {
    vorgang_.transferDaten.vorschau = true;
    ASSERT_EQ(print(kPageDescription), kPrintOk) << log_.str();
    // Call 0 is the title and call 1 the heading, so index 2 is the paragraph with the print mode.
    EXPECT_EQ(writer_->calls.at(2), "paragraph(Druckmodus 1, Betrieb 2; normal 9 links; 0; 2)");
}

TEST_F(PrintEngineTest, ADataSetWithoutPrintedValuesPrintsNoBlock) {
    // The field of Kennzahl 81 is present but empty and /Fall/Text is absent, so this covers both
    // ways in which a block has nothing to print.
    ASSERT_EQ(print(kPageDescription, {textField("/Fall/Name", "Muster"), textField("/Fall/Kz81", "")}), kPrintOk)
        << log_.str();
    const Calls expectedAttendants = {"Zweiter configure", "Erster configure", "Zweiter exportVordruck Formular 1",
                                      "Erster exportVordruck Formular 1"};
    EXPECT_EQ(attendantCalls(), expectedAttendants);
    const Calls expectedPage = {
        "title(Fall von Muster)",
        "paragraph(Fall von Muster; fett 12 links; 0; 0)",
        "paragraph(Druckmodus 2, Betrieb 2; normal 9 links; 0; 2)",
        "fixedText(1; Seite 1 von 1; normal 9 rechts; 190, 285)",
        "save(out/sub/block.pdf)",
    };
    // The heading template's last item, blanks around ${unbekannt}, expands to blanks alone and is
    // expected to leave no paragraph. The same holds in the first test.
    EXPECT_EQ(writer_->calls, expectedPage);
}

// A block's continuation opens the pages of its own rows only; a kept item that is not printed keeps nothing.
TEST_F(PrintEngineTest, ABlocksContinuationHeadsItsRowsAndAKeptTitleStaysWithTheNextItem) {
    // Three changes: the block names a continuation template, its heading is kept with what
    // follows and gets a second kept item whose text expands to nothing, and the template weiter
    // is put in front of fuss. Each searched text has to occur in the description, else changed()
    // reports a failure.
    ASSERT_EQ(print(changed({{R"(<block name="Betraege" )", R"(<block name="Betraege" fortsetzungsvorlage="weiter" )"},
                             {R"(<HaruDruckText inhalt="${block.titel}" einzug="5"/>)",
                              R"(<HaruDruckText inhalt="${block.titel}" einzug="5" mitNaechstem="ja"/>)"
                              R"(<HaruDruckText inhalt="${unbekannt}" mitNaechstem="ja"/>)"},
                             {R"(<vorlage name="fuss">)",
                              R"(<vorlage name="weiter"><HaruDruckText inhalt="${block.titel}"/></vorlage>)"
                              R"(<vorlage name="fuss">)"}})),
              kPrintOk)
        << log_.str();
    const Calls& calls = writer_->calls;
    const auto at = [&calls](const std::string& call) {
        // A call that is not found gives calls.size(), which is why the position of the title is
        // asserted before its neighbours are read.
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto title = at("paragraph(Beträge im Betraege; normal 9 links; 5; 0)");
    ASSERT_LT(title, static_cast<std::ptrdiff_t>(calls.size()));
    // The expected run is keepWithNext, title, setPageHead(on), row 12, row 13, setPageHead(off).
    // The head is switched on after the title, so it covers the rows alone, and off again so that
    // later pages do not repeat it.
    EXPECT_EQ(calls.at(title - 1), "keepWithNext()");
    EXPECT_EQ(calls.at(title + 1), "setPageHead(on)");
    // A second keepWithNext would come from the kept item with empty text.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "keepWithNext()"), 1);
    EXPECT_EQ(calls.at(title + 4), "setPageHead(off)");
    EXPECT_TRUE(calls.at(title + 3).starts_with("row(13 ")) << calls.at(title + 3);
}

// The fixation's file name is made of payload text; the PDF goes only where the print data say.
TEST_F(PrintEngineTest, TheFixationsFileNameDoesNotRedirectThePdf) {
    // TestFixation exports the same field under every name asked for, so ../anderswo.pdf reaches
    // the engine as tavoprint.output.filename as well. The saved path must still be the one from
    // FakePrintDaten.
    ASSERT_EQ(print(changed({{R"(exportvariablen="export.name")",
                              R"(exportvariablen="export.name,tavoprint.output.filename")"}}),
                    {textField("/Fall/Name", "../anderswo.pdf")}),
              kPrintOk)
        << log_.str();
    EXPECT_EQ(writer_->calls.back(), "save(out/sub/block.pdf)");
}

}  // namespace
