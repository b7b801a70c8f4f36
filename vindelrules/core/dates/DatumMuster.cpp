#include "vindelrules/core/dates/DatumMuster.h"

#include <stdexcept>

#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::string_view kPartLetters = "ydMHms";

}  // namespace

std::string trennzeichen(std::string_view muster) {
    const std::string literal = replaceAllCopy(muster, "'T'", "T");
    std::string separators;
    for (const char c : literal) {
        if (kPartLetters.find(c) == std::string_view::npos) separators += c;
    }
    return separators;
}

std::string dateFormatLetters(std::string_view muster) {
    const std::size_t pos = muster.find_first_not_of("Mdy");
    return pos == std::string_view::npos ? std::string() : std::string(1, muster[pos]);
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
    if (result.find("dd") == std::string::npos) result = replaceAllCopy(result, "d", "dd");
    if (result.find("MM") == std::string::npos) result = replaceAllCopy(result, "M", "MM");
    return result;
}

std::pair<std::string, std::string> teileAmTrenner(std::string_view text, std::string_view trenner) {
    if (trenner.empty()) {
        const std::size_t half = text.size() / 2;
        return {std::string(text.substr(0, half)), std::string(text.substr(half))};
    }
    const std::size_t pos = text.find(trenner.front());
    if (pos == std::string_view::npos) return {std::string(text), std::string(text)};
    return {std::string(text.substr(0, pos)), std::string(text.substr(pos + 1))};
}

std::size_t musterPosition(std::string_view muster, std::string_view token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::invalid_argument("Unbekannter Musterbestandteil: " + std::string(token));
    }
    return muster.find(token);
}

}  // namespace vindelrules_39_0
