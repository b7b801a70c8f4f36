/*
 * Drives the predefined field types through the registry, either by looking a name up or by
 * walking the list of entries, and hands values to the verifiers found. One table pins the result
 * code of valid values and near misses, with 0 for an accepted value. The other tests cover absent
 * host data, junk input, the set of registered names and the types whose conversions return their
 * input unchanged. A new type therefore needs rows in the table as well as a new count in the
 * registry test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/vindelrules/verifiers/FakeDefdaten.h"
#include "vindelrules/verifiers/FeldtypRegistry.h"

namespace vindelrules_39_0 {
namespace {

using testfakes::FakeDefdaten;
using testfakes::fehlertextVon;
using ::testing::Pair;

struct Fall {
    const char* typ;
    std::string wert;
    // The hundreds of a code point to one type, such as 601 to 604 for IBAN; 401 is the exception,
    // returned by both date types.
    std::int32_t code;
};

// For every type a valid value and near misses, through the registry with the host's reference data.
TEST(FeldtypVerifiers, ValidValueAndNearMissesOfEveryType) {
    const FakeDefdaten defdaten;
    // Near misses show which check answers. For IBAN, blanks give 601, an unsuitable country 602,
    // a wrong national form 603 and wrong check digits 604; DE68370400440000000000 has right check
    // digits and still gets 603. For UStIdNr, DE13669597 is one digit short and gets 902, while
    // DE136695977 has the right length but a changed last digit and gets 905. For dates, year 00
    // counts as a leap year, so 29.02.00 passes and 29.02.23 does not.
    const Fall kFaelle[] = {
        {"BIC", "ABCDDEFF", 0},
        {"BIC", "ABCDDEFF123", 0},
        {"BIC", "ABCD1EFF", 101},
        {"BIC", "ABCDdeFF", 102},  // lower-case country letters pass the form but are no country
        {"BIC", "ABCDUSFF", 102},
        {"Bundesfinanzamtsnummer", "9198", 0},
        {"Bundesfinanzamtsnummer", "919", 201},
        {"Bundesfinanzamtsnummer", "9998", 202},
        {"Bundessteuernummer", "9116012345602", 0},
        {"Bundessteuernummer", "9216012345602", 301},
        {"DATUM_MMJJ", "12.99", 0},
        {"DATUM_MMJJ", "13.99", 401},
        {"DATUM_MMJJ", "00.21", 401},
        {"DATUM_MMJJ", "1.21", 401},
        {"DATUM_TTMMJJ", "29.02.24", 0},
        {"DATUM_TTMMJJ", "29.02.00", 0},
        {"DATUM_TTMMJJ", "29.02.23", 401},
        {"DATUM_TTMMJJ", "30.02.24", 401},
        {"DATUM_TTMMJJ", "30.04.21", 0},
        {"DATUM_TTMMJJ", "31.04.21", 401},
        {"DATUM_TTMMJJ", "31.12.21", 0},
        {"DATUM_TTMMJJ", "32.01.21", 401},
        {"DATUM_TTMMJJ", "01.13.21", 401},
        {"DATUM_TTMMJJ", "00.01.21", 401},
        {"DATUM_TTMMJJ", "01.01.21\n", 401},
        {"deutscheUStIdNr", "136695976", 0},
        {"deutscheUStIdNr", "98765432", 1101},
        {"deutscheUStIdNr", "036695976", 1102},
        {"deutscheUStIdNr", "136695977", 1103},
        {"EMail", "info@example.de", 0},
        {"EMail", "a.b+c@sub-domain.example.de", 0},
        {"EMail", "info@@example.de", 501},
        {"EMail", "info@-example.de", 501},
        {"EinheitswertAktenzeichen", "111212345675", 0},
        {"EinheitswertAktenzeichen", "111212345674", 1603},
        {"FAMKASchluessel", "FK123456788", 0},
        {"FAMKASchluessel", "fk123456788", 1401},
        {"FAMKASchluessel", "FK123456789", 1402},
        {"FAMKASchluesselNurNumerischerTeil", "123456788", 0},
        {"FAMKASchluesselNurNumerischerTeil", "12345678", 1501},
        {"FAMKASchluesselNurNumerischerTeil", "123456789", 1502},
        {"IBAN", "DE89370400440532013000", 0},
        {"IBAN", "GB82WEST12345698765432", 0},
        {"IBAN", "DE89 3704 0044 0532 0130 00", 601},
        {"IBAN", "de89370400440532013000", 602},
        {"IBAN", "US89370400440532013000", 602},
        {"IBAN", "DE8937040044053201300", 603},
        {"IBAN", "DE68370400440000000000", 603},  // right check digits, but no account number
        {"IBAN", "GB82west12345698765432", 603},
        {"IBAN", "DE89370400440532013001", 604},
        {"IDNr", "11234567890", 0},
        {"IDNr", "11213456783", 0},  // one digit three times, not in a row
        {"IDNr", "1123456789", 703},
        {"IDNr", "1123456789a", 701},
        {"IDNr", "11123456789", 702},  // three times in a row
        {"IDNr", "12345678903", 702},  // no digit repeated
        {"IDNr", "11234567891", 704},
        {"IDNr", "00123456785", 705},
        {"Laenderkuerzel", "DE", 0},
        {"Laenderkuerzel", "XX", 801},
        {"Registrierungsnummer", "EU276123454", 0},
        {"Registrierungsnummer", "EU27612345", 1301},
        {"Registrierungsnummer", "DE276123454", 1302},
        {"Registrierungsnummer", "EU999123454", 1303},
        {"Registrierungsnummer", "EU276123455", 1304},
        {"Steuernummer", "9181081508155", 0},
        {"Steuernummer", "181/815/08155@91", 1001},
        {"Steuernummer", "9181081508156", 1005},
        {"UStIdNr", "DE136695976", 0},
        {"UStIdNr", "ATU10223006", 0},
        {"UStIdNr", "NL004495445B01", 0},
        {"UStIdNr", "de136695976", 901},
        {"UStIdNr", "DE13669597", 902},
        {"UStIdNr", "FR1234", 903},
        {"UStIdNr", "RO1", 903},  // Romanian numbers have at least two digits
        {"UStIdNr", "IT1234567890123", 904},
        {"UStIdNr", "ATU1022", 905},      // long enough, but not Austrian
        {"UStIdNr", "DE1366+5976", 905},  // "+" outside the Netherlands
        {"UStIdNr", "XX123456789", 905},  // no validator
        {"UStIdNr", "DE136695977", 905},
        {"Verfahrenskennung", "12345678903", 0},
        {"Verfahrenskennung", "1234567890", 1201},
        {"Verfahrenskennung", "02345678903", 1202},
        {"Verfahrenskennung", "12345678904", 1203},
    };
    for (const auto& [typ, wert, code] : kFaelle) {
        // The message names type and value because the rows share this one line. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(verifierForType(typ).verify(wert, &defdaten), code) << typ << " " << wert;
    }
}

TEST(FeldtypVerifiers, WithoutReferenceDataTheHostBackedTypesAcceptEverything) {
    for (const char* typ : {"Bundesfinanzamtsnummer", "Bundessteuernummer", "Laenderkuerzel"}) {
        // With a null host pointer these verifiers have nothing to compare against and return 0,
        // even for a value like "abc" that is no valid number or country.
        EXPECT_EQ(verifierForType(typ).verify("abc", nullptr), 0) << typ;
    }
    // The tax number checks the form of the value without the host, so "abc" is still refused,
    // with the same code as a display form.
    EXPECT_EQ(verifierForType("Steuernummer").verify("abc", nullptr), 1001);
}

// Junk of every kind gets a code from every verifier, or passes as the host's data allow; nothing throws
// and nothing reads out of bounds.
TEST(FeldtypVerifiers, JunkGetsACodeFromEveryVerifier) {
    const FakeDefdaten defdaten;
    // The entry with an embedded zero byte needs its explicit length of 14 (4 digits, the zero, 9
    // digits); otherwise the string would end after "9181". Its literal is split because an octal
    // escape takes up to three digits, so "\0" followed directly by "0" would swallow that digit.
    // The 100000 nines probe length limits and number overflow.
    const std::string kJunk[] = {
        "",
        " ",
        "             ",
        std::string(100000, '9'),
        std::string(5000, 'a') + "@" + std::string(5000, 'b'),
        "٩١٨١٠٨١٥٠٨١٥٥",           // Arabic-Indic digits
        "１２３４５６７８９０１",  // full-width digits
        "\xff\xfe\xfd",            // not UTF-8
        "9181081508\xc3",          // cut inside a character
        std::string("9181\0"
                    "081508155",
                    14),
        "@",
        "@@@",
    };
    for (const auto& eintrag : vordefinierteFeldtypen()) {
        const IFeldtypVordefiniert& verifier = eintrag.verifier();
        for (const std::string& junk : kJunk) {
            // If verify throws, code stays at -1, so the throw is reported once and the check for
            // 0 below does not add a second failure.
            std::int32_t code = -1;
            EXPECT_NO_THROW(code = verifier.verify(junk, &defdaten)) << eintrag.name;
            // Only the first 20 bytes are printed, as some entries are thousands of characters
            // long.
            EXPECT_NE(code, 0) << eintrag.name << " accepts " << junk.substr(0, 20);
            // A conversion gives a message or raises its documented error.
            for (const bool zurDarstellung : {false, true}) {
                // A conversion that returns must give the junk back unchanged. The two empty
                // handlers accept the documented errors; another type, for example
                // std::out_of_range from a bad index, escapes and fails the test.
                try {
                    const auto [wert, meldung] = zurDarstellung ? verifier.convertToDisplay(junk, &defdaten)
                                                                : verifier.convertToInternal(junk, &defdaten);
                    EXPECT_EQ(wert, junk) << eintrag.name;
                } catch (const std::runtime_error&) {
                } catch (const std::invalid_argument&) {
                }
            }
        }
    }
}

TEST(FeldtypVerifiers, RegistryKnowsExactlyTheSeventeenNames) {
    // Has to change together with the registry whenever a type is added or removed.
    EXPECT_EQ(vordefinierteFeldtypen().size(), 17u);
    for (const auto& eintrag : vordefinierteFeldtypen()) {
        // Compares addresses, not values: lookup by name and the list entry must lead to the same
        // object.
        EXPECT_EQ(&verifierForType(eintrag.name), &eintrag.verifier()) << "one instance per type";
    }
    // Names match exactly, so a different case, a trailing blank or an empty name is an unknown
    // type.
    for (const char* unbekannt : {"steuernummer", "Steuernummer ", "", "Datum"}) {
        EXPECT_EQ(fehlertextVon<std::runtime_error>([&] { verifierForType(unbekannt); }),
                  "Ungueltiger Vordefinierter Typ")
            << unbekannt;
    }
}

TEST(FeldtypVerifiers, TypesWithoutDisplayFormConvertNothing) {
    const FakeDefdaten defdaten;
    for (const auto& eintrag : vordefinierteFeldtypen()) {
        // These two have a display form and read the text after "@" as a suffix, so the
        // expectation below does not apply to them.
        if (eintrag.name == "Steuernummer" || eintrag.name == "EinheitswertAktenzeichen") continue;
        // The "@" in "x@1" would show a verifier that splits off a suffix. Here the whole text
        // must come back with no message.
        EXPECT_THAT(eintrag.verifier().convertToInternal("x@1", &defdaten), Pair("x@1", "")) << eintrag.name;
        EXPECT_THAT(eintrag.verifier().convertToDisplay("x@1", &defdaten), Pair("x@1", "")) << eintrag.name;
    }
}

}  // namespace
}  // namespace vindelrules_39_0
