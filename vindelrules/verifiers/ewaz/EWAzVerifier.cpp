#include "vindelrules/verifiers/ewaz/EWAzVerifier.h"

#include <stdexcept>

#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/core/text/Strings.h"
#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Muster.h"
#include "vindelrules/verifiers/common/UtilFehlerLookup.h"
#include "vindelrules/verifiers/ewaz/EWAzLaender.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::int32_t kFormFalsch = 1601;
constexpr std::int32_t kFinanzamtUnbekannt = 1602;
constexpr std::int32_t kPruefzifferFalsch = 1603;

/// The separators that the display form may carry.
constexpr std::string_view kTrennzeichen = " /.-";

/// The Land number at the start of the value, read as the standard string-to-integer conversion reads it:
/// leading white space and a sign accepted, whatever follows the digits ignored.
std::optional<std::int64_t> liesLandNummer(std::string_view text) {
    while (!text.empty() && std::string_view(" \t\n\v\f\r").find(text.front()) != std::string_view::npos) {
        text.remove_prefix(1);
    }
    std::size_t ende = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    const std::size_t vorzeichen = ende;
    while (ende < text.size() && isAsciiDigit(text[ende])) ++ende;
    if (ende == vorzeichen) return std::nullopt;
    return readNumber(text.substr(0, ende));
}

/// The Land number is the first digit when that is "5" or "9", otherwise the first two.
std::string_view landTeil(std::string_view wert) {
    return wert.substr(0, !wert.empty() && (wert[0] == '5' || wert[0] == '9') ? 1 : 2);
}

/// The leading characters of the internal form that the display form leaves out.
std::size_t ausgelasseneStellen(const ewaz::Land& land) {
    return 4 - land.amtsziffern;
}

}  // namespace

std::int32_t EWAzVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("([0-9]{2})([0-9]{2})[0-9]{8,14}");
    const auto landNummer = liesLandNummer(landTeil(wert));
    if (!landNummer) return kFormFalsch;
    const ewaz::Land* land = ewaz::landZuNummer(*landNummer);
    if (land == nullptr || !passt(kForm, wert) || wert.size() != land->laenge) return kFormFalsch;

    const auto zahl = [&wert](std::size_t from, std::size_t count) { return *readNumber(wert.substr(from, count)); };
    if (land->landNummer == 21) {
        // Schleswig-Holstein: a district number 1 to 898 and a file number from 8500 on.
        if (zahl(4, 3) < 1 || zahl(4, 3) > 898 || zahl(7, 4) < 8500) return kFormFalsch;
    } else if (land->landNummer == 5 && wert[7] != '1' && wert[7] != '3') {
        return kFormFalsch;
    }

    const auto* aemter = ewaz::finanzaemter(static_cast<std::int32_t>(zahl(0, 2)));
    if (aemter == nullptr || !aemter->contains(static_cast<std::int32_t>(zahl(0, 4)))) return kFinanzamtUnbekannt;

    const std::int32_t erwartet = ewaz::pruefziffer(land->verfahren, std::string_view(wert).substr(0, wert.size() - 1));
    return erwartet == digitValue(wert.back()) ? 0 : kPruefzifferFalsch;
}

Konvertierung EWAzVerifier::convertToInternal(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    const std::size_t at = wert.find('@');
    const std::string kuerzel = at == std::string::npos ? wert : wert.substr(at + 1);
    const ewaz::Land* land = ewaz::landZuKuerzel(kuerzel);
    if (!defdaten->pruefeLaenderkuerzel(kuerzel) || land == nullptr) {
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + kuerzel + "\" ist nicht gültig");
    }
    if (!passt(ewaz::anzeigeMuster(*land), wert)) {
        return {wert, "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."};
    }
    const std::string ziffern = replaceCharsInSet(wert.substr(0, at), kTrennzeichen, "");
    const std::string landText = std::to_string(land->landNummer).substr(0, ausgelasseneStellen(*land));
    return {landText + ziffern, ""};
}

Konvertierung EWAzVerifier::convertToDisplay(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    const std::int32_t code = verify(wert, defdaten);
    const std::string text = UtilFehlerLookup().getFeldtypText("ungueltigesEinheitswertAktenzeichen", code);
    if (!text.empty()) return {wert, "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + text};
    // A valid number names its state.
    const ewaz::Land& land = *ewaz::landZuNummer(*readNumber(landTeil(wert)));
    return {wert.substr(ausgelasseneStellen(land)), ""};
}

}  // namespace vindelrules_39_0
