/*
 * Rewrites number texts into German notation as strings, without ever parsing a number. format
 * picks one of three paths by the number format; the plain path runs point to comma, two decimals
 * and grouping in this order, since the decimals step looks for "," and the grouping adds new "."
 * that must stay.
 */
#include "comp/tavoqor2/print/formatter/ZahlFormatter.h"

#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tavo::print2::businesslogic::formatter {

namespace {

constexpr std::string_view kFlaeche = "ha/a/m";
constexpr std::string_view kJahr = "JJJJ";

}  // namespace

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const DataField& field = context.getField();
    const std::string& wert = field.getWert();
    const std::string& zahlenformat = field.getZahlenformat();
    // Leaves before setKennzahlWert, so the caller's Kennzahl text is not touched for a year.
    if (zahlenformat == kJahr) return wert;

    std::string text;
    if (zahlenformat == kFlaeche) {
        text = formatHaAM(wert);
    } else {
        text = punktZuKomma(wert);
        if (field.getNachkommastellen() == 2) text = formatZweiNachkommastellen(text);
        text = util::groupThousands(text);
    }
    setKennzahlWert(kennzahlWert, text);
    return text;
}

std::string ZahlFormatter::punktZuKomma(std::string_view text) {
    return util::replaceAll(text, ".", ",");
}

std::string ZahlFormatter::formatZweiNachkommastellen(std::string_view text) {
    // The sign is no digit: "-5" is minus five hundredths, not "0,-5".
    const bool hatVorzeichen = !text.empty() && (text.front() == '-' || text.front() == '+');
    const std::string_view sign = hatVorzeichen ? text.substr(0, 1) : std::string_view();
    const std::string_view number = text.substr(sign.size());

    const std::size_t length = util::codePointLength(number);
    std::string result;
    if (length == 0) {
        result = "0,00";
    } else if (length == 1) {
        result = "0,0" + std::string(number);
    } else if (length == 2) {
        result = "0," + std::string(number);
    } else if (util::leftChars(util::rightChars(number, 3), 1) == ",") {
        result = std::string(number);
    } else {
        // "123456" has length 6: the first 4 characters, ",", and the last 2 give "1234,56".
        result = util::leftChars(number, length - 2) + "," + util::rightChars(number, 2);
    }
    return std::string(sign) + result;
}

std::string ZahlFormatter::formatHaAM(std::string_view text) {
    // Five digits are the least that leave one for the hectares after two cuts of two: "7" becomes
    // "00007", then "0", "00" and "07".
    const std::string padded = util::padLeft(text, 5, u'0');
    const std::size_t length = util::codePointLength(padded);
    const std::string m = util::rightChars(padded, 2);
    // For "12345" the last two characters are cut off first, leaving "123", whose last two are the
    // ares "23".
    const std::string a = util::rightChars(util::leftChars(padded, length - 2), 2);
    const std::string ha = util::leftChars(padded, length - 4);
    return ha + "/" + a + "/" + m;
}

}  // namespace tavo::print2::businesslogic::formatter
