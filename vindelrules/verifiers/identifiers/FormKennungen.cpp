/*
 * Matches a value against a pattern compiled once on first use, or asks the host's reference data.
 * The tests run in order: fixed offsets and dereferenced readNumber results are used only after a
 * pattern has proved the digits are there.
 */
#include "vindelrules/verifiers/identifiers/FormKennungen.h"

#include <string_view>

#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Muster.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::int32_t kDatumUngueltig = 401;

/// A month text "00" to "19" (as the patterns admit) is a month when it is "01" to "12".
bool monatGueltig(std::string_view mm) {
    // Sound only for two digits starting with 0 or 1: "13" fails because '3' is above '2', while
    // "20" would pass.
    return mm != "00" && !(mm[0] == '1' && mm[1] > '2');
}

}  // namespace

std::int32_t EMailVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Deliberately the standard match limit of the matcher, not the small one of the field formats: the
    // label repetitions backtrack more than a format pattern does.
    static const Pattern kForm(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*");
    return passt(kForm, wert) ? 0 : 501;
}

std::int32_t DatumMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("^[0-1][0-9]\\.[0-9]{2}$");
    if (!passt(kForm, wert)) return kDatumUngueltig;
    return monatGueltig(std::string_view(wert).substr(0, 2)) ? 0 : kDatumUngueltig;
}

std::int32_t DatumTTMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    if (!passt(kForm, wert)) return kDatumUngueltig;
    const std::string_view tt = std::string_view(wert).substr(0, 2);
    const std::string_view mm = std::string_view(wert).substr(3, 2);
    const std::int64_t jahr = *readNumber(std::string_view(wert).substr(6, 2));
    if (tt == "00") return kDatumUngueltig;
    // Two-digit texts compare like numbers, and the commas in the list below keep a month from
    // matching across two entries.
    if (mm == "02") {
        // The first test drops days from 30 up; "29.02.23" falls to the second, as 23 % 4 is 3.
        if (tt[0] > '2' || (tt == "29" && jahr % 4 != 0)) return kDatumUngueltig;
    } else if (std::string_view("04,06,09,11").find(mm) != std::string_view::npos) {
        if (tt >= "31") return kDatumUngueltig;
    } else if (tt >= "32") {
        return kDatumUngueltig;
    }
    // A month such as 13 has so far been treated as one of 31 days, so "15.13.24" is refused only
    // here.
    return monatGueltig(mm) ? 0 : kDatumUngueltig;
}

std::int32_t BundesfinanzamtsnummerVerifier::verify(const std::string& wert,
                                                    const IDefdatenSteuernummer* defdaten) const {
    static const Pattern kForm("[0-9]{4}");
    // This test comes before the form, so without reference data even "abc" gives 0.
    if (defdaten == nullptr) return 0;
    if (!passt(kForm, wert)) return 201;
    return defdaten->isFinanzamtGueltig(static_cast<std::int32_t>(*readNumber(wert))) ? 0 : 202;
}

std::int32_t LaenderkuerzelVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) return 0;
    return defdaten->pruefeLaenderkuerzel(wert) ? 0 : 801;
}

}  // namespace vindelrules_39_0
