#include "vindelrules/verifiers/bank/BICVerifier.h"

#include <algorithm>
#include <array>

#include "vindelrules/verifiers/common/Muster.h"

namespace vindelrules_39_0 {

namespace {

/// Sorted byte-wise, for the binary search.
constexpr std::array<std::string_view, 43> kBicLaender = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
    "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT"};
static_assert(std::ranges::is_sorted(kBicLaender));

}  // namespace

bool isBicCountry(std::string_view code) {
    return std::ranges::binary_search(kBicLaender, code);
}

std::int32_t BICVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    PatternMatcher matcher(kForm, wert);
    if (!matcher.matches()) return 101;
    // The country is taken as written: lower-case letters pass the form but are no country.
    return isBicCountry(matcher.group(1)) ? 0 : 102;
}

}  // namespace vindelrules_39_0
