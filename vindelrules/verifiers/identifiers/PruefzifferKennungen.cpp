/*
 * Checks numbers in stages, from length and form through content to the check digit, and returns
 * the code of the first stage that fails. The later stages index digits by fixed position, so they
 * must stay behind the pattern match. The checks for eleven-digit numbers share one helper, and
 * the two FAMKA verifiers apply the same check to nine digits.
 */
#include "vindelrules/verifiers/identifiers/PruefzifferKennungen.h"

#include <array>

#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/verifiers/common/CheckDigit.h"
#include "vindelrules/verifiers/common/Muster.h"

namespace vindelrules_39_0 {

namespace {

/// The first ten digits are the number, the eleventh its ISO 7064 MOD 11,10 check digit.
bool elfteZifferStimmt(const std::string& elfZiffern) {
    // Needs eleven digits, which both callers have matched. For "12345678903" the first ten digits
    // leave 8 in the running product, and 11 - 8 gives the check digit 3.
    const DigitList d = digitsOf(elfZiffern);
    return iso7064Mod11_10(DigitList(d.begin(), d.begin() + 10)) == d[10];
}

/// Of the first ten digits exactly one occurs more than once, at most three times, and never three times in
/// a row.
bool ziffernregelErfuellt(const std::string& elfZiffern) {
    const std::string_view zehn = std::string_view(elfZiffern).substr(0, 10);
    std::array<std::int32_t, 10> anzahl{};
    for (const char c : zehn) ++anzahl[static_cast<std::size_t>(digitValue(c))];
    // The value 0 means that no repeated digit has been found yet; it differs from the character
    // '0', which is a possible result.
    char wiederholt = 0;
    for (std::size_t ziffer = 0; ziffer < anzahl.size(); ++ziffer) {
        if (anzahl[ziffer] <= 1) continue;
        // A second repeated digit ends the search, so "1122345678" fails on the 2.
        if (anzahl[ziffer] > 3 || wiederholt != 0) return false;
        wiederholt = static_cast<char>('0' + ziffer);
    }
    // Ten different digits leave nothing repeated and fail. "1121345678" passes with three
    // separated ones, while "1112345678" fails because it contains "111".
    return wiederholt != 0 && zehn.find(std::string(3, wiederholt)) == std::string_view::npos;
}

}  // namespace

std::int32_t IdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("[0-9]{11}");
    // Length is tested before form, so a number that is too short reports 703 and not 701.
    if (utf8Length(wert) != 11) return 703;
    if (!passt(kForm, wert)) return 701;
    if (!ziffernregelErfuellt(wert)) return 702;
    if (!elfteZifferStimmt(wert)) return 704;
    // The leading zero is tested last, so 705 is given only to a number that passes every other
    // rule.
    return wert[0] == '0' ? 705 : 0;
}

std::int32_t VerfahrenskennungVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // A leading zero already fails the form here and gives 1202.
    static const Pattern kForm("[1-9]{1}[0-9]{10}");
    if (utf8Length(wert) != 11) return 1201;
    if (!passt(kForm, wert)) return 1202;
    return elfteZifferStimmt(wert) ? 0 : 1203;
}

std::int32_t FAMKASchluesselVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("FK[0-9]{9}");
    if (!passt(kForm, wert)) return 1401;
    // Dropping "FK" leaves the nine digits that the numeric verifier below checks in the same way.
    return checkDigitMatches(std::string_view(wert).substr(2)) ? 0 : 1402;
}

std::int32_t FAMKASchluesselNumerischVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("[0-9]{9}");
    if (!passt(kForm, wert)) return 1501;
    return checkDigitMatches(wert) ? 0 : 1502;
}

// The numbers are kept as texts so that leading zeros count, as in "004". The set's transparent
// comparison lets verify look up a string_view without building a string.
RegistrierungsnummerVerifier::RegistrierungsnummerVerifier()
    : laendernummern_{// The three-digit ISO 3166-1 country numbers, including 530 of the former Netherlands Antilles.
                      "004", "008", "010", "012", "016", "020", "024", "028", "031", "032", "036", "040", "044", "048",
                      "050", "051", "052", "056", "060", "064", "068", "070", "072", "074", "076", "084", "086", "090",
                      "092", "096", "100", "104", "108", "112", "116", "120", "124", "132", "136", "140", "144", "148",
                      "152", "156", "158", "162", "166", "170", "174", "175", "178", "180", "184", "188", "191", "192",
                      "196", "203", "204", "208", "212", "214", "218", "222", "226", "231", "232", "233", "234", "238",
                      "239", "242", "246", "248", "250", "254", "258", "260", "262", "266", "268", "270", "275", "276",
                      "288", "292", "296", "300", "304", "308", "312", "316", "320", "324", "328", "332", "334", "336",
                      "340", "344", "348", "352", "356", "360", "364", "368", "372", "376", "380", "384", "388", "392",
                      "398", "400", "404", "408", "410", "414", "417", "418", "422", "426", "428", "430", "434", "438",
                      "440", "442", "446", "450", "454", "458", "462", "466", "470", "474", "478", "480", "484", "492",
                      "496", "498", "499", "500", "504", "508", "512", "516", "520", "524", "528", "530", "531", "533",
                      "534", "535", "540", "548", "554", "558", "562", "566", "570", "574", "578", "580", "581", "583",
                      "584", "585", "586", "591", "598", "600", "604", "608", "612", "616", "620", "624", "626", "630",
                      "634", "638", "642", "643", "646", "652", "654", "659", "660", "662", "663", "666", "670", "674",
                      "678", "682", "686", "688", "690", "694", "702", "703", "704", "705", "706", "710", "716", "724",
                      "728", "729", "732", "740", "744", "748", "752", "756", "760", "762", "764", "768", "772", "776",
                      "780", "784", "788", "792", "795", "796", "798", "800", "804", "807", "818", "826", "831", "832",
                      "833", "834", "840", "850", "854", "858", "860", "862", "876", "882", "887", "894"} {}

std::int32_t RegistrierungsnummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("EU[0-9]{9}");
    if (utf8Length(wert) != 11) return 1301;
    if (!passt(kForm, wert)) return 1302;
    if (!laendernummern_.contains(std::string_view(wert).substr(2, 3))) return 1303;
    const DigitList d = digitsOf(std::string_view(wert).substr(2));
    // The eight weights leave out the ninth digit, which is the check digit. For "EU276123454" the
    // sum is 16+49+36+5+8+9+8+5 = 136, and 136 % 11 is 4, the last digit. A remainder of 10 does
    // not fit one digit and is compared as 1.
    const std::int64_t r = weightedSum(d, {8, 7, 6, 5, 4, 3, 2, 1}) % 11;
    return (r == 10 ? 1 : r) == d[8] ? 0 : 1304;
}

}  // namespace vindelrules_39_0
