#include "host/standin/print/HaruPageWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/PdfText.h"

namespace {

namespace fs = std::filesystem;
using namespace tavo::standin::print;
using tavo::test::pdfText;
using tavo::test::PdfWord;
using tavo::test::PdfWords;
using tavo::test::pdfWords;

Cell cell(const std::string& text, double width, const TextStyle& style = TextStyle{}) {
    return Cell{text, width, style};
}

// A folder of its own per test, removed afterwards.
class HaruPageWriterTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tavo-haru-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Saves the writer's PDF and answers the text of the pages asked for.
    std::string saved(PageWriter& writer, int first = 0, int last = 0) const {
        writer.save(path("out.pdf"));
        return pdfText(path("out.pdf"), first, last);
    }

    static std::string content(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path folder_;
    std::unique_ptr<PageWriter> writer_ = makeHaruPageWriter();
};

TEST_F(HaruPageWriterTest, PrintsUmlautsAndTheEuroSignAndMarksWhatTheFontLacks) {
    writer_->setTitle("Umsatzsteuer-Voranmeldung März");
    writer_->paragraph("Grüße € 5 ÄÖÜ „Zitat“", TextStyle{}, 0, 0);
    writer_->paragraph("Omega Ω kaputt \xC3(", TextStyle{FontWeight::Bold, 12}, 0, 2);
    const std::string text = saved(*writer_);
    EXPECT_NE(text.find("Grüße € 5 ÄÖÜ „Zitat“"), std::string::npos) << text;
    EXPECT_NE(text.find("Omega ? kaputt ?("), std::string::npos) << text;

    EXPECT_EQ(pdfWords(path("out.pdf")).title, "Umsatzsteuer-Voranmeldung März");
}

TEST_F(HaruPageWriterTest, ALongTextWrapsAndFlowsOntoTheNextPage) {
    std::string text;
    for (int i = 1; i <= 1200; ++i) text += "wort" + std::to_string(i) + " ";
    text += std::string(300, 'x');
    writer_->paragraph(text, TextStyle{}, 10, 0);
    EXPECT_EQ(writer_->pageCount(), 2);

    const std::string first = saved(*writer_, 1, 1);
    const std::string second = pdfText(path("out.pdf"), 2, 2);
    EXPECT_NE(first.find("wort1 "), std::string::npos);
    EXPECT_EQ(first.find("wort1200"), std::string::npos);
    EXPECT_NE(second.find("wort1200"), std::string::npos);
    // Nothing is lost at the breaks: every word in order, and the over-long word in pieces.
    std::istringstream words(first + second);
    int expected = 1;
    std::size_t xs = 0;
    for (std::string word; words >> word;) {
        if (word.rfind("wort", 0) == 0) {
            ASSERT_EQ(word, "wort" + std::to_string(expected)) << "after " << expected - 1;
            ++expected;
        } else {
            EXPECT_EQ(word.find_first_not_of('x'), std::string::npos) << word;
            EXPECT_LT(word.size(), 300u);
            xs += word.size();
        }
    }
    EXPECT_EQ(expected, 1201);
    EXPECT_EQ(xs, 300u);
}

TEST_F(HaruPageWriterTest, RightAlignedAmountsEndInOneColumn) {
    const TextStyle amount{FontWeight::Regular, 9, Alignment::Right};
    writer_->row({cell("Kz81", 20), cell("Steuerpflichtige Umsätze zu 19 %", 0), cell("1.234.567,89", 40, amount)}, 0,
                 true);
    writer_->row({cell("Kz86", 20), cell("zu 7 %", 0), cell("7,00", 40, amount)}, 1, true);
    writer_->save(path("out.pdf"));
    const PdfWords words = pdfWords(path("out.pdf"));
    // Both end at the right margin, 190 mm from the left edge.
    EXPECT_NEAR(words.find("1.234.567,89").xMax, 538.58, 0.2);
    EXPECT_NEAR(words.find("7,00").xMax, 538.58, 0.2);
    EXPECT_NEAR(words.find("Kz86").xMin, 56.69, 0.2);
    EXPECT_LT(words.find("Kz81").yMax, words.find("Kz86").yMin);
}

TEST_F(HaruPageWriterTest, ARowIsNeverSplitAcrossPages) {
    for (int i = 1; i <= 65; ++i) writer_->paragraph("zeile " + std::to_string(i), TextStyle{}, 0, 0);
    writer_->row({cell("erste zweite dritte", 15), cell("rechts", 0)}, 0, false);
    EXPECT_EQ(writer_->pageCount(), 2);
    const std::string first = saved(*writer_, 1, 1);
    const std::string second = pdfText(path("out.pdf"), 2, 2);
    EXPECT_NE(first.find("zeile 65"), std::string::npos);
    for (const char* word : {"erste", "zweite", "dritte", "rechts"}) {
        EXPECT_EQ(first.find(word), std::string::npos) << word;
        EXPECT_NE(second.find(word), std::string::npos) << word;
    }
}

// Fills page 1 with paragraphs "zeile 1" to "zeile N" of the default style.
void fill(PageWriter& writer, int lines) {
    for (int i = 1; i <= lines; ++i) writer.paragraph("zeile " + std::to_string(i), TextStyle{}, 0, 0);
}

TEST_F(HaruPageWriterTest, ATitleKeptWithItsRowGoesOnToTheRowsPage) {
    // With 64 lines the title would still fit on page 1, but its row would not.
    struct Case {
        int lines;
        bool keep;
        bool titleOnFirstPage;
    };
    const Case kCases[] = {{64, false, true}, {64, true, false}, {40, true, true}};
    for (const auto& [lines, keep, titleOnFirstPage] : kCases) {
        auto writer = makeHaruPageWriter();
        fill(*writer, lines);
        if (keep) writer->keepWithNext();
        writer->paragraph("Abschnitt", TextStyle{FontWeight::Bold, 9.5}, 0, 4);
        writer->row({cell("68", 12), cell("Verbleibender Betrag", 0), cell("4.119,60", 36)}, 2, true);
        EXPECT_EQ(saved(*writer, 1, 1).find("Abschnitt") != std::string::npos, titleOnFirstPage) << lines << keep;
        EXPECT_EQ(pdfText(path("out.pdf"), 1, 1).find("4.119,60") != std::string::npos, lines == 40) << lines;
        // A kept title stands on the row's page, the last one, just before the row.
        const std::string last = pdfText(path("out.pdf"), writer->pageCount(), writer->pageCount());
        if (keep) {
            EXPECT_LT(last.find("Abschnitt"), last.find("4.119,60")) << lines << ": " << last;
        }
    }
}

TEST_F(HaruPageWriterTest, EachFurtherPageOpensWithTheHeadUntilItEnds) {
    writer_->setPageHead([this] {
        writer_->keepWithNext();  // the head's own items are never held
        writer_->paragraph("Kopf", TextStyle{}, 0, 0);
    });
    fill(*writer_, 140);
    writer_->setPageHead({});
    writer_->pageBreak();
    writer_->paragraph("ohne Kopf", TextStyle{}, 0, 0);
    ASSERT_EQ(writer_->pageCount(), 4);
    for (int page = 1; page <= 4; ++page) {
        const std::string text = saved(*writer_, page, page);
        EXPECT_EQ(text.rfind("Kopf", 0) == 0, page == 2 || page == 3) << page << ": " << text.substr(0, 40);
    }
    // Nothing of the flow is lost to the heads.
    EXPECT_NE(pdfText(path("out.pdf"), 3, 3).find("zeile 140"), std::string::npos);
}

// A case's title and column heads are kept with its first row before the case sets the head of its further
// pages, as is a section title after it.
TEST_F(HaruPageWriterTest, APageThatACaseBeginsOpensWithoutTheCasesOwnHead) {
    const TextStyle bold{FontWeight::Bold, 11};
    for (const bool outer : {false, true}) {
        auto writer = makeHaruPageWriter();
        PageWriter& w = *writer;
        const auto heads = [&w] { w.row({cell("Zeile", 12), cell("Bezeichnung", 0), cell("Wert", 36)}, 2, true); };
        if (outer) w.setPageHead([&w] { w.paragraph("Vorgang", TextStyle{}, 0, 0); });
        fill(w, 60);
        w.keepWithNext();
        w.paragraph("Fall", bold, 0, 5);
        w.keepWithNext();
        heads();
        w.setPageHead([&w, &bold, &heads] {
            w.paragraph("Fall (Fortsetzung)", bold, 0, 0);
            heads();
        });
        w.keepWithNext();
        w.paragraph("Abschnitt", TextStyle{FontWeight::Bold, 9.5}, 0, 4);
        w.row({cell("68", 12), cell("Verbleibender Betrag", 0), cell("4.119,60", 36)}, 2, true);
        for (int i = 1; i <= 70; ++i) w.paragraph("mehr " + std::to_string(i), TextStyle{}, 0, 0);
        ASSERT_EQ(w.pageCount(), 3) << outer;

        const std::string second = saved(w, 2, 2);
        EXPECT_EQ(second.rfind(outer ? "Vorgang" : "Fall", 0), 0u) << outer << ": " << second.substr(0, 60);
        EXPECT_EQ(second.find("Fortsetzung"), std::string::npos) << outer << ": " << second.substr(0, 60);
        EXPECT_LT(second.find("Fall"), second.find("Abschnitt")) << outer;
        // The case's own head opens the page its rows go on to.
        const std::string third = pdfText(path("out.pdf"), 3, 3);
        EXPECT_EQ(third.rfind("Fall (Fortsetzung)", 0), 0u) << outer << ": " << third.substr(0, 60);
    }
}

// Counts the words w1, w2, ... of a saved PDF, which must come in order.
int wordsInOrder(const std::string& text) {
    std::istringstream read(text);
    int expected = 1;
    for (std::string word; read >> word;) {
        if (word[0] != 'w') continue;
        if (word != "w" + std::to_string(expected)) {
            ADD_FAILURE() << word << " after w" << expected - 1;
            break;
        }
        ++expected;
    }
    return expected - 1;
}

TEST_F(HaruPageWriterTest, ARowOrBoxTallerThanAPageGoesOnWithoutLosingALine) {
    std::string rowWords;
    for (int i = 1; i <= 150; ++i) rowWords += "w" + std::to_string(i) + " ";
    writer_->paragraph("davor", TextStyle{}, 0, 0);
    writer_->row({cell(rowWords, 12), cell("Betrag", 0)}, 0, true);
    EXPECT_EQ(writer_->pageCount(), 3);
    EXPECT_EQ(wordsInOrder(saved(*writer_)), 150);

    std::string boxWords;
    for (int i = 1; i <= 2500; ++i) boxWords += "w" + std::to_string(i) + " ";
    auto boxed = makeHaruPageWriter();
    boxed->paragraph("davor", TextStyle{}, 0, 0);
    boxed->box(boxWords, TextStyle{}, 0);
    EXPECT_EQ(boxed->pageCount(), 3);
    EXPECT_EQ(wordsInOrder(saved(*boxed)), 2500);
}

// The words w1 to wN, one a line in a column 8 mm wide.
std::string numbered(int count) {
    std::string words;
    for (int i = 1; i <= count; ++i) words += "w" + std::to_string(i) + " ";
    return words;
}

// A tall head leaves less than a page to the flow: what would fit a whole page but not the room below the
// head is split, a kept group taller than that room is laid out where it stands, and a head that leaves no
// room for a line gives way to it.
TEST_F(HaruPageWriterTest, WhatDoesNotFitBelowTheHeadIsSplitAndNothingRunsIntoTheFooter) {
    enum class Item { Row, Box, KeptGroup, Lines };
    struct Case {
        Item item;
        int headLines;
        int linesBefore;
        int words;
    };
    const Case kCases[] = {
        {Item::Row, 30, 20, 50}, {Item::Box, 30, 20, 1000}, {Item::KeptGroup, 30, 40, 41}, {Item::Lines, 66, 60, 20}};
    for (const auto& [item, headLines, linesBefore, words] : kCases) {
        auto writer = makeHaruPageWriter();
        PageWriter& w = *writer;
        w.setPageHead([&w, lines = headLines] {
            for (int i = 1; i <= lines; ++i) w.paragraph("Kopf", TextStyle{}, 0, 0);
        });
        fill(w, linesBefore);
        if (item == Item::Row) w.row({cell(numbered(words), 12), cell("Betrag", 0)}, 0, true);
        if (item == Item::Box) w.box(numbered(words), TextStyle{}, 0);
        if (item == Item::Lines) w.paragraph(numbered(words), TextStyle{}, 162, 0);
        if (item == Item::KeptGroup) {
            w.keepWithNext();
            w.paragraph(numbered(words - 1), TextStyle{}, 162, 0);
            w.row({cell("w" + std::to_string(words), 12), cell("Betrag", 0)}, 0, true);
        }
        EXPECT_EQ(wordsInOrder(saved(w)), words) << linesBefore;
        const PdfWords read = pdfWords(path("out.pdf"));
        EXPECT_EQ(read.find("w1").page, 1) << linesBefore;
        // The flow ends 272 mm from the top of the page.
        for (const PdfWord& word : read.words) {
            EXPECT_LE(word.yMax, 771.03) << linesBefore << ": " << word.text << " on page " << word.page;
        }
    }
}

TEST_F(HaruPageWriterTest, BoxesRulesAndFixedItemsGoWhereTheyAreAsked) {
    writer_->box("TESTFALL – nicht für das Finanzamt bestimmt", TextStyle{FontWeight::Bold, 11}, 0);
    writer_->rule(2);
    writer_->pageBreak();
    writer_->paragraph("zweite Seite", TextStyle{}, 0, 0);
    writer_->pageBreak();
    writer_->pageBreak();  // the new page is still empty
    writer_->fixedText(3, "leer bis auf den Fuß", TextStyle{}, 20, 100);
    writer_->pageBreak();  // a fixed text fills a page too
    ASSERT_EQ(writer_->pageCount(), 4);
    for (int page = 1; page <= 4; ++page) {
        const std::string footer = "Seite " + std::to_string(page) + " von 4";
        writer_->fixedText(page, footer, TextStyle{FontWeight::Regular, 8, Alignment::Centre}, 105, 285);
        writer_->fixedLine(page, 20, 280, 190, 280);
    }
    writer_->fixedText(1, "Mitte", TextStyle{FontWeight::Bold, 10, Alignment::Centre}, 105, 150);
    writer_->fixedText(2, "Rechts", TextStyle{FontWeight::Regular, 10, Alignment::Right}, 190, 150);
    EXPECT_THROW(writer_->fixedText(5, "zu weit", TextStyle{}, 20, 100), std::out_of_range);
    EXPECT_THROW(writer_->fixedText(0, "zu nah", TextStyle{}, 20, 100), std::out_of_range);

    EXPECT_NE(saved(*writer_, 1, 1).find("TESTFALL – nicht für das Finanzamt bestimmt"), std::string::npos);
    const std::string out = path("out.pdf");
    const PdfWords words = pdfWords(out);
    const auto& mitte = words.find("Mitte");
    EXPECT_NEAR((mitte.xMin + mitte.xMax) / 2, 297.64, 0.2);
    EXPECT_EQ(words.find("Rechts").page, 2);
    EXPECT_NEAR(words.find("Rechts").xMax, 538.58, 0.2);
    EXPECT_NE(pdfText(out, 2, 2).find("zweite Seite"), std::string::npos);
    EXPECT_NE(pdfText(out, 3, 3).find("leer bis auf den Fuß"), std::string::npos);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_NE(pdfText(out, page, page).find("Seite " + std::to_string(page) + " von 4"), std::string::npos) << page;
    }
}

TEST_F(HaruPageWriterTest, RefusesAFontSizeThatCannotBeDrawn) {
    for (const double size : {0.0, -3.0, 1000.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(writer_->paragraph("x", TextStyle{FontWeight::Regular, size}, 0, 0), std::invalid_argument)
            << size;
    }
}

TEST_F(HaruPageWriterTest, AFailedSaveThrowsAndLeavesTheEarlierFileAsItWas) {
    writer_->paragraph("neu", TextStyle{}, 0, 0);
    // A name at the length limit leaves no room for the temporary file's suffix.
    const std::string longName = path(std::string(250, 'p') + ".pdf");
    std::ofstream(longName) << "frueher";
    EXPECT_THROW(writer_->save(longName), std::runtime_error);
    EXPECT_EQ(content(longName), "frueher");

    // A directory in the way fails at the rename, after the temporary file has been written.
    fs::create_directories(path("ordner.pdf/inhalt"));
    try {
        writer_->save(path("ordner.pdf"));
        ADD_FAILURE() << "saved over a directory";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ordner.pdf"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(path("ordner.pdf/inhalt")));

    EXPECT_THROW(writer_->save(path("fehlt/out.pdf")), std::runtime_error);
    // No temporary file is left behind, and the writer still saves.
    writer_->save(path("out.pdf"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ordner.pdf", "out.pdf", std::string(250, 'p') + ".pdf"}));
    EXPECT_NE(pdfText(path("out.pdf")).find("neu"), std::string::npos);
}

}  // namespace
