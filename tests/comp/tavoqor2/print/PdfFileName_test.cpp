/*
 * Exercises how the name of a PDF is built from the requested name and the ticket of a block.
 * Slashes become backslashes, and with several blocks the ticket tells their files apart.
 */
#include "comp/tavoqor2/print/PdfFileName.h"

#include <gtest/gtest.h>

namespace tavo::qor2 {
namespace {

TEST(PdfFileName, SeveralBlocksCarryTheirTicketOneBlockDoesNot) {
    struct Case {
        const char* requested;
        const char* ticket;
        bool several;
        const char* name;
    };
    // The ticket replaces each %t, and without a %t it goes before the extension. With one block
    // it is not used, so "../x" does no harm to the name there.
    const Case kCases[] = {
        {"a/b.pdf", "T1", true, "a\\b_T1.pdf"},     {"C:\\out\\ustva.pdf", "T1", true, "C:\\out\\ustva_T1.pdf"},
        {"x_%t_%t.pdf", "T7", true, "x_T7_T7.pdf"}, {"ustva.pdf", "T1", true, "ustva_T1.pdf"},
        {"a/b.pdf", "T1", false, "a\\b.pdf"},       {"a/b.pdf", "../x", false, "a\\b.pdf"},
    };
    for (const auto& [requested, ticket, several, name] : kCases)
        EXPECT_EQ(buildPdfFileName(nullptr, requested, ticket, several), name) << requested << " " << ticket;
}

// A ticket is data of the submission: it must not be able to name a file outside the requested directory.
TEST(PdfFileName, ATicketThatCouldLeadElsewhereGivesNoName) {
    for (const char* ticket : {"..", ".", "../x", "a/b", "a\\b", "C:x", "a\nb", "a\x7F"}) {
        EXPECT_EQ(buildPdfFileName(nullptr, "out/u.pdf", ticket, true), "") << ticket;
        EXPECT_EQ(buildPdfFileName(nullptr, "out/u_%t.pdf", ticket, true), "") << ticket;
    }
    // Dots inside a longer ticket are accepted; ".." is refused as a whole ticket.
    EXPECT_EQ(buildPdfFileName(nullptr, "out/u.pdf", "T..1", true), "out\\u_T..1.pdf");
}

}  // namespace
}  // namespace tavo::qor2
