/*
 * Checks how the lookup turns an error type and a code into a text for a field type: a leading
 * reference to the field that ends in a colon is cut off, and other texts are returned whole.
 */
#include "vindelrules/verifiers/common/UtilFehlerLookup.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vindelrules_39_0 {
namespace {

TEST(UtilFehlerLookup, DropsTheLeadingFieldReferenceOnly) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFeldtypText("ungueltigesEinheitswertAktenzeichen", 1601),
              "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.");
    EXPECT_EQ(lookup.getFeldtypText("ungueltigeIBAN", 602),
              "Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im VINDEL-Verfahren nicht "
              "unterstützt.");
    // A text that begins with "Feld" but has no colon, and one that begins otherwise, stay as they are.
    EXPECT_EQ(lookup.getFeldtypText("testIDNummer", 705),
              "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    EXPECT_EQ(lookup.getFeldtypText("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    // Code 0 stands for no error and gives an empty text instead of an exception.
    EXPECT_EQ(lookup.getFeldtypText("ungueltigesEinheitswertAktenzeichen", 0), "");
    // A code that the named error type does not have is refused, not answered with an empty text.
    EXPECT_THROW(lookup.getFeldtypText("ungueltigeIBAN", 605), std::runtime_error);
}

}  // namespace
}  // namespace vindelrules_39_0
