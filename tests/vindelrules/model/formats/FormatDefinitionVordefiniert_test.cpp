/*
 * Checks the formats whose rule is picked by a type name such as "IBAN" or "EMail". pruefe runs
 * the rule with a context and reports a keyed error into the sink, while pruefeWert judges the
 * bare value and returns only a code. The tests also cover the extra length limits for e-mail,
 * quiet checks and unknown type names.
 */
#include "vindelrules/model/formats/FormatDefinitionVordefiniert.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

TEST(FormatDefinitionVordefiniert, VerifierCodesBecomeFormalErrors) {
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    const Befund befund = pruefe(iban, "DE00");
    EXPECT_EQ(befund.ergebnis, 1);
    EXPECT_EQ(befund.key, "ungueltigeIBAN");
    // rfind with position 0 can only match at the start, so this compares the beginning of the
    // message and leaves the reason after it open.
    EXPECT_EQ(befund.text.rfind("Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$': Ungültige IBAN: ", 0), 0u) << befund.text;

    // A test identification number is an excused error with a key of its own.
    const FormatDefinitionVordefiniert idNr(-1, -1, "IDNr");
    const Befund test = pruefe(idNr, "01234567888");
    EXPECT_EQ(test.ergebnis, 2);
    EXPECT_EQ(test.key, "testIDNummer");
    EXPECT_EQ(keyOf(idNr, "11234567890"), "");
    // pruefe rates the same number 2, so the codes of the two methods are not interchangeable.
    EXPECT_EQ(idNr.pruefeWert("01234567888", nullptr), 1);
    EXPECT_EQ(idNr.pruefeWert("11234567890", nullptr), 0);
}

TEST(FormatDefinitionVordefiniert, OnlyEMailIsHeldToTheFieldLength) {
    const FormatDefinitionVordefiniert email(
        FormatDatenVordefiniert{.minLaenge = 6, .maxLaenge = 12, .typName = "EMail"});
    const Befund kurz = pruefe(email, "a@b.d");
    EXPECT_EQ(kurz.key, "stringZuKurz");
    EXPECT_EQ(kurz.text, "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' muss mindestens 6 Zeichen enthalten.");
    EXPECT_EQ(keyOf(email, "info@example.de"), "stringZuLang");
    EXPECT_EQ(keyOf(email, "ab@cd.de"), "");
    // The value has 5 characters against a minimum of 6 and still passes, because pruefeWert does
    // not apply the field length.
    EXPECT_EQ(email.pruefeWert("a@b.d", nullptr), 0);

    const FormatDefinitionVordefiniert laenderkuerzel(
        FormatDatenVordefiniert{.minLaenge = 6, .maxLaenge = 6, .typName = "Laenderkuerzel"});
    // The value is too short here as well, but only the absence of the length error is required.
    // Which other key appears is left open.
    EXPECT_NE(keyOf(laenderkuerzel, "a@b.d"), "stringZuKurz");
}

TEST(FormatDefinitionVordefiniert, QuietAndUnknownTypes) {
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    const Befund still = pruefe(iban, "DE00", {.quiet = true});
    EXPECT_EQ(still.ergebnis, 1);
    EXPECT_EQ(still.anzahlMeldungen, 0);

    // Type names are case-sensitive. The constructor accepts the unknown name, and the exception
    // comes only with the first check.
    const FormatDefinitionVordefiniert klein(-1, -1, "steuernummer");
    EXPECT_THROW(pruefe(klein, "123"), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, TaxNumbersStayWithoutConversionAndPropertiesArePublished) {
    const FormatDefinitionVordefiniert format(
        FormatDatenVordefiniert{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"});
    EXPECT_EQ(format.konvertiere("9198011310010", Darstellung('.'), true, nullptr), "9198011310010");
    EXPECT_EQ(format.konvertiere("9198011310010", Darstellung('.'), false, nullptr), "9198011310010");
    EXPECT_EQ(format.konvertiere("", Darstellung('.'), false, nullptr), "");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_Feldtyp)), "Steuernummer");
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MaxLaenge)), 13);
    EXPECT_TRUE(format.getWert(KEY_Muster).empty());
    // Letter case does not count in the comparison.
    EXPECT_EQ(format.vergleiche("de123", "DE123"), 0);
}
