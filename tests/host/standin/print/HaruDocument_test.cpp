#include "host/standin/print/HaruDocument.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using tavo::standin::print::FontWeight;
using tavo::standin::print::HaruDocument;

// The library's own default would abort the process; here a refused call is an exception that says why,
// and the document stays usable.
TEST(HaruDocumentTest, ALibraryErrorIsAnExceptionAndTheDocumentGoesOn) {
    HaruDocument doc;
    doc.addPage();
    try {
        doc.text(1, FontWeight::Regular, 1000, 20, 100, "zu gross");
        ADD_FAILURE() << "a font size of 1000 points was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("choosing the font: PDF library error 0x1050"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(doc.line(1, 0, 0, 10, 10, -1), std::runtime_error);
    EXPECT_THROW(doc.text(2, FontWeight::Bold, 9, 20, 100, "kein Blatt"), std::out_of_range);
    EXPECT_THROW(doc.line(1, 0, std::numeric_limits<double>::quiet_NaN(), 10, 10, 1), std::invalid_argument);
    doc.text(1, FontWeight::Bold, 9, 20, 100, "weiter");
    EXPECT_EQ(doc.serialise().substr(0, 5), "%PDF-");
}

}  // namespace
