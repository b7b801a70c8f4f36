#include "vindelrules/verifiers/bank/IBANVerifier.h"

#include <algorithm>
#include <array>

#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Muster.h"

namespace vindelrules_39_0 {

namespace {

struct IbanLand {
    std::string_view code;
    std::string_view muster;
};

/// Sorted byte-wise by code, for the binary search.
constexpr std::array<IbanLand, 35> kIbanLaender = {{
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
}};
static_assert(std::ranges::is_sorted(kIbanLaender, {}, &IbanLand::code));

/// The German account number: ten digits from position 12.
constexpr std::size_t kKontonummerStart = 12;
constexpr std::size_t kKontonummerLaenge = 10;

}  // namespace

std::optional<std::string_view> ibanPatternForCountry(std::string_view code) {
    const auto it = std::ranges::lower_bound(kIbanLaender, code, {}, &IbanLand::code);
    if (it == kIbanLaender.end() || it->code != code) return std::nullopt;
    return it->muster;
}

bool checkDigitIban(std::string_view iban) {
    if (iban.size() < 4) return false;
    std::string ziffern;
    for (const char c : std::string(iban.substr(4)) + std::string(iban.substr(0, 4))) {
        if (isAsciiDigit(c)) {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    // In chunks of seven digits, so that every intermediate number stays below 970,000,000.
    std::int32_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        const std::string teil = std::to_string(rest) + ziffern.substr(pos, 7);
        rest = static_cast<std::int32_t>(*readNumber(teil) % 97);
    }
    return rest == 1;
}

std::int32_t IBANVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    PatternMatcher matcher(kForm, wert);
    if (!matcher.matches()) return 601;
    const auto landesMuster = ibanPatternForCountry(matcher.group(1));
    if (!landesMuster) return 602;
    if (!passt(Pattern(std::string(*landesMuster)), wert)) return 603;
    if (matcher.group(1) == "DE" && wert.compare(kKontonummerStart, kKontonummerLaenge, "0000000000") == 0) {
        return 603;
    }
    return checkDigitIban(wert) ? 0 : 604;
}

}  // namespace vindelrules_39_0
