#include <gtest/gtest.h>

#include <span>
#include <string>

#include "vindelrules/verifiers/vatid/UStIdNrVerifier.h"
#include "vindelrules/verifiers/vatid/UstIdNrValidators.h"

namespace vindelrules_39_0 {
namespace {

struct LandFall {
    const char* land;
    const char* nummer;  // without the country prefix
    bool gueltig;
};

bool validate(const std::string& land, const std::string& nummer) {
    const IUstIdNrValidator* validator = findUstIdNrValidator(land);
    EXPECT_NE(validator, nullptr) << land;
    return validator != nullptr && validator->validate(nummer);
}

// Each case through its country's validator and, with its prefix, through the verifier of prefixed numbers.
void expectValidatorAndVerifier(std::span<const LandFall> faelle) {
    const UStIdNrVerifier ustIdNr;
    for (const auto& [land, nummer, gueltig] : faelle) {
        EXPECT_EQ(validate(land, nummer), gueltig) << land << nummer;
        EXPECT_EQ(ustIdNr.verify(std::string(land) + nummer, nullptr), gueltig ? 0 : 905) << land << nummer;
    }
}

// A valid number of every form of each country, and a near miss that differs in one character; each also
// through the verifier of prefixed numbers.
TEST(CountryValidators, ValidNumberAndNearMissOfEveryCountry) {
    const LandFall kFaelle[] = {
        {"AT", "U10223006", true},    {"AT", "U10223007", false},    {"AT", "X10223006", false},
        {"BE", "0776091951", true},   {"BE", "0776091952", false},   {"BE", "2776091951", false},
        {"BG", "175074752", true},    {"BG", "175074753", false},    {"BG", "7523169263", true},
        {"BG", "7523169264", false},  {"CY", "10259033P", true},     {"CY", "10259033Q", false},
        {"CY", "12259033P", false},   {"CZ", "46505334", true},      {"CZ", "46505335", false},
        {"CZ", "640903926", true},    {"CZ", "640903927", false},    {"CZ", "7103192745", true},
        {"CZ", "7103192746", false},  {"DE", "136695976", true},     {"DE", "136695977", false},
        {"DE", "036695976", false},   {"DK", "13585628", true},      {"DK", "13585627", false},
        {"EE", "100931558", true},    {"EE", "100931559", false},    {"EL", "094259216", true},
        {"EL", "094259217", false},   {"ES", "A28015865", true},     {"ES", "A28015866", false},
        {"ES", "X2482300W", true},    {"ES", "X2482300X", false},    {"ES", "12345678Z", true},
        {"ES", "I2345678A", false},   {"FI", "20774740", true},      {"FI", "20774741", false},
        {"FR", "40303265045", true},  {"FR", "41303265045", false},  {"FR", "K7399859412", true},
        {"FR", "K7399859413", false}, {"FR", "I7399859412", false},  {"GB", "980780684", true},
        {"GB", "980780685", false},   {"GB", "GD123", true},         {"GB", "GD500", false},
        {"GB", "HA500", true},        {"GB", "HA499", false},        {"HR", "38192148118", true},
        {"HR", "38192148119", false}, {"HU", "21376414", true},      {"HU", "21376415", false},
        {"IE", "6433435F", true},     {"IE", "6433435G", false},     {"IE", "8Z49289F", true},
        {"IE", "8Z49289G", false},    {"IE", "3628739UA", true},     {"IE", "3628739UB", false},
        {"IT", "00743110157", true},  {"IT", "00743110158", false},  {"LT", "119511515", true},
        {"LT", "119511516", false},   {"LT", "100001919017", true},  {"LT", "100001919018", false},
        {"LU", "10000356", true},     {"LU", "10000357", false},     {"LV", "40003521600", true},
        {"LV", "40003521601", false}, {"MT", "11679112", true},      {"MT", "11679113", false},
        {"NL", "004495445B01", true}, {"NL", "004495445B00", false}, {"NL", "004495445C01", false},
        {"PL", "8567346215", true},   {"PL", "8567346216", false},   {"PT", "501964843", true},
        {"PT", "501964844", false},   {"RO", "18547290", true},      {"RO", "18547291", false},
        {"SE", "556188840401", true}, {"SE", "556188840402", false}, {"SE", "556188840400", false},
        {"SI", "50223054", true},     {"SI", "50223055", false},     {"SK", "2022749619", true},
        {"SK", "2022749618", false},
    };
    expectValidatorAndVerifier(kFaelle);
}

// Forms that few numbers take, each with a near miss that a laxer rule would let through.
TEST(CountryValidators, RareFormsAndTheirNearMisses) {
    const LandFall kFaelle[] = {
        // Czech persons: since 2004 the month may carry 20 or 70, and the date test reads the month without it.
        {"CZ", "0522141235", true},
        {"CZ", "1073151233", true},
        {"CZ", "0524311238", false},  // 31 April
        // Until 1985, first nine digits that leave 10 mod 11 take the check digit 0; from 1986 on they do not.
        {"CZ", "7052151250", true},
        {"CZ", "5401010000", true},
        {"CZ", "8512310060", true},
        {"CZ", "8652151300", false},
        {"CZ", "8601010100", false},
        // An old Irish number may carry "+" or "*" in place of its letter at position 1.
        {"IE", "7+23456L", true},
        {"IE", "7*23456L", true},
        {"IE", "7+23456M", false},
        // Lithuania: the second weights count only when the first leave remainder 10; their own 10 gives 0.
        {"LT", "100000810", true},
        {"LT", "010000015", true},  // the second weights decide a digit other than 0
        {"LT", "010000010", false},
        {"LT", "100000000716", true},
        {"LT", "100000000710", false},
        {"LT", "100004111", false},     // first remainder 7, check digit of the second weights
        {"LT", "100000006511", false},  // the same for twelve digits
        // Romanian numbers may be as short as two digits.
        {"RO", "19", true},
        {"RO", "18", false},
        // Dutch numbers of both forms end in "B" and two digits.
        {"NL", "123456789B13", true},
        {"NL", "123456789C10", false},  // would pass mod 97
        {"NL", "004495445B+1", false},  // would read as branch 1
    };
    expectValidatorAndVerifier(kFaelle);
}

TEST(CountryValidators, RegistryHoldsTheTwentyEightCountriesUnderTheirOwnCodes) {
    EXPECT_EQ(ustIdNrValidators().size(), 28u);
    for (const auto& [code, validator] : ustIdNrValidators()) EXPECT_EQ(validator->getLaenderkuerzel(), code);
    EXPECT_EQ(findUstIdNrValidator("XX"), nullptr);
    EXPECT_EQ(findUstIdNrValidator("GR"), nullptr);  // Greece is registered as "EL"
}

TEST(CountryValidators, RulesThatDependOnTheFormOfTheNumber) {
    const LandFall kFaelle[] = {
        // Romanian numbers have 2 to 10 digits and are padded on the left before the check.
        {"RO", "1235", true},
        {"RO", "1", false},
        {"RO", "018547290", true},
        // A Latvian person's number begins with the birth date and has no check digit.
        {"LV", "01011012345", true},
        {"LV", "30021012345", false},
        // A Czech birth year after the current year and below 54 is refused, though 1953 would be a date.
        // (This case holds until 2053.)
        {"CZ", "5301010000", false},
        // Dutch numbers of the new form may carry letters, "+" and "*" and are checked mod 97.
        {"NL", "AB+*12345B81", true},
        {"NL", "AB+*12345B82", false},
        // Malta: the first six digits must be at least 100001.
        {"MT", "10000016", false},
    };
    for (const auto& [land, nummer, gueltig] : kFaelle) EXPECT_EQ(validate(land, nummer), gueltig) << land << nummer;
}

// Whatever a validator is given, it answers false and never throws.
TEST(CountryValidators, MalformedInputIsFalseForEveryCountry) {
    const std::string kJunk[] = {"",
                                 " ",
                                 "+",
                                 "-1",
                                 "++++++++++++",
                                 std::string(200, '9'),
                                 "١٢٣٤٥٦٧٨٩",
                                 "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7",
                                 "12345\xc3",
                                 "U1022300\xc3"};
    for (const auto& [code, validator] : ustIdNrValidators()) {
        for (const std::string& junk : kJunk) EXPECT_FALSE(validator->validate(junk)) << code << " " << junk;
    }
}

}  // namespace
}  // namespace vindelrules_39_0
