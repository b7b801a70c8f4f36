#include "comp/tavoqor2/print/formatter/DatumFormatter.h"

#include <array>
#include <string_view>

#include "util/NumberText.h"
#include "util/StringUtils.h"

namespace tavo::print2::businesslogic::formatter {

namespace {

constexpr std::string_view kMonat = "MM";
constexpr std::string_view kTagMonat = "TT.MM.";
constexpr std::string_view kKompakt = "JJJJMMTT";

/// The ids whose date range counts only within the assessment year.
constexpr std::array<std::string_view, 3> kJahresbereichEnden = {"/0500703", "/0501903", "/0503903"};

bool zaehltImJahr(std::string_view id) {
    for (const std::string_view ende : kJahresbereichEnden)
        if (util::endsWith(id, ende)) return true;
    return false;
}

/// The Kennzahl value of a range whose 16 digits are given: from and to day-month, clipped to the year.
std::string jahresbereich(const std::string& ziffern, const std::string& jahr) {
    const std::string vonTagMonat = ziffern.substr(0, 4);
    const std::string vonJahr = ziffern.substr(4, 4);
    const std::string bisTagMonat = ziffern.substr(8, 4);
    const std::string bisJahr = ziffern.substr(12, 4);
    if ((vonJahr < jahr && bisJahr < jahr) || (vonJahr > jahr && bisJahr > jahr)) return "keinWert";
    return (vonJahr < jahr ? "0101" : vonTagMonat) + (bisJahr > jahr ? "3112" : bisTagMonat);
}

}  // namespace

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const std::string& wert = context.getField().getWert();
    const std::string& datumsformat = context.getField().getDatumsformat();
    const std::string& jahr = context.getVeranlagungszeitraum();
    if (datumsformat == kMonat) {
        std::string text = wert + "." + jahr;
        setKennzahlWert(kennzahlWert, text);
        return text;
    }
    if (datumsformat == kTagMonat) {
        setKennzahlWert(kennzahlWert, util::digitsOnly(wert));
        return wert + jahr;
    }
    if (datumsformat == kKompakt) {
        setKennzahlWert(kennzahlWert, "");
        // A value too short to hold the three parts is printed as it stands rather than cut apart.
        if (wert.size() < kKompakt.size()) return wert;
        return wert.substr(6, 2) + "." + wert.substr(4, 2) + "." + wert.substr(0, 4);
    }
    setKennzahlWert(kennzahlWert, util::digitsOnly(wert));
    return wert;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const std::string& wert = context.getField().getWert();
    if (kennzahlWert == nullptr) return wert;
    const std::string ziffern = util::digitsOnly(wert);
    const bool bereich = wert.size() == 21 && ziffern.size() == 16;
    *kennzahlWert = bereich && zaehltImJahr(context.getField().getId())
                        ? jahresbereich(ziffern, context.getVeranlagungszeitraum())
                        : ziffern;
    return wert;
}

}  // namespace tavo::print2::businesslogic::formatter
