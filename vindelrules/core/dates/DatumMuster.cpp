/*
 * Takes date patterns apart and converts them: it finds their separators, switches between
 * optional and mandatory leading zeros, and splits range texts. Characters are measured with
 * zeichenLaenge, so a separator of several UTF-8 bytes stays in one piece.
 */
#include "vindelrules/core/dates/DatumMuster.h"

#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/text/Utf8.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::string_view kPartLetters = "ydMHms";

}  // namespace

// The result is at least 1, so a loop that advances by it ends even where no code point can be
// read.
std::size_t zeichenLaenge(std::string_view text, std::size_t position) {
    std::size_t naechste = position;
    utf8NextCodePoint(naechste, text);
    return naechste > position && naechste <= text.size() ? naechste - position : 1;
}

std::string trennzeichen(std::string_view muster) {
    std::string separators;
    for (const std::string& zeichen : trennzeichenListe(muster)) separators += zeichen;
    return separators;
}

std::vector<std::string> trennzeichenListe(std::string_view muster) {
    // Dropping the quotes leaves T as a separator of its own: yyyy-MM-dd'T'HH:mm yields -, -, T
    // and :, with repeats kept in order.
    const std::string literal = replaceAllCopy(muster, "'T'", "T");
    std::vector<std::string> separators;
    for (std::size_t pos = 0; pos < literal.size();) {
        const std::size_t laenge = zeichenLaenge(literal, pos);
        if (laenge > 1 || kPartLetters.find(literal[pos]) == std::string_view::npos) {
            separators.push_back(literal.substr(pos, laenge));
        }
        pos += laenge;
    }
    return separators;
}

std::string dateFormatLetters(std::string_view muster) {
    const std::size_t pos = muster.find_first_not_of("Mdy");
    return pos == std::string_view::npos ? std::string() : std::string(muster.substr(pos, zeichenLaenge(muster, pos)));
}

bool fehltJahr(std::string_view muster) {
    return muster.find('y') == std::string_view::npos && muster.find('d') != std::string_view::npos &&
           muster.find('M') != std::string_view::npos;
}

std::string monatMuster(bool nullenOptional) {
    return nullenOptional ? "M" : "MM";
}

std::string tagMuster(bool nullenOptional) {
    return nullenOptional ? "d" : "dd";
}

std::string nullenOptionalMuster(std::string_view muster) {
    return replaceAllCopy(replaceAllCopy(muster, "dd", "d"), "MM", "M");
}

std::string nullenPflichtMuster(std::string_view muster) {
    std::string result(muster);
    // The test keeps existing pairs from doubling: d.M.yyyy becomes dd.MM.yyyy, whereas replacing
    // each d in dd would give dddd.
    if (result.find("dd") == std::string::npos) result = replaceAllCopy(result, "d", "dd");
    if (result.find("MM") == std::string::npos) result = replaceAllCopy(result, "M", "MM");
    return result;
}

std::pair<std::string, std::string> teileAmTrenner(std::string_view text, std::string_view trenner) {
    // Without a separator the text is halved by bytes, so 01.12.31.01. splits into 01.12. and
    // 31.01.
    if (trenner.empty()) {
        const std::size_t half = text.size() / 2;
        return {std::string(text.substr(0, half)), std::string(text.substr(half))};
    }
    const std::string_view zeichen = trenner.substr(0, zeichenLaenge(trenner, 0));
    const std::size_t pos = text.find(zeichen);
    // A text without the separator is a single date and serves as both start and end.
    if (pos == std::string_view::npos) return {std::string(text), std::string(text)};
    return {std::string(text.substr(0, pos)), std::string(text.substr(pos + zeichen.size()))};
}

std::size_t musterPosition(std::string_view muster, std::string_view token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::invalid_argument("Unbekannter Musterbestandteil: " + std::string(token));
    }
    // Gives the first occurrence or npos; "yy" is also found at the start of "yyyy".
    return muster.find(token);
}

}  // namespace vindelrules_39_0
