/*
 * Reads date texts into parts and date-times and writes date-times back, both driven by a pattern
 * such as dd.MM.yyyy. For reading, patternToRegex supplies a cached expression, leseWerte takes
 * the numbers from its groups, and leseTeile pairs them with the letters from teilReihenfolge. An
 * empty parts list is the sign that text and pattern do not fit, so it has to be tested before
 * checkParts or toDate. Writing walks the same letter order and puts the separators back. The
 * expression cache is shared between threads and guarded by a mutex.
 */
#include "vindelrules/core/dates/DatumParser.h"

#include <algorithm>
#include <array>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <map>
#include <mutex>
#include <stdexcept>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/pattern/PatternCache.h"
#include "vindelrules/core/pattern/PatternMatcher.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

// Each token with its part letter and expression; a one-letter token only counts where its two-letter
// form does not stand in the pattern.
struct Token {
    std::string_view text;
    std::string_view alternative;
    char buchstabe;
};
// The order of the rows has no effect, because teilReihenfolge sorts by position in the pattern.
// An empty alternative means that the token has no one-letter form.
constexpr std::array<Token, 6> kTokens = {{
    {"dd", "d", 'd'},
    {"MM", "M", 'M'},
    {"yyyy", "", 'y'},
    {"HH", "", 'H'},
    {"mm", "", 'm'},
    {"ss", "", 's'},
}};

// In this order, each everywhere: a two-letter token before its one-letter form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kExpressions = {{
    {"MM", "([0-1][0-9])"},
    {"M", "([0-1]?[0-9])"},
    {"dd", "([0-3][0-9])"},
    {"d", "([0-3]?[0-9])"},
    {"yyyy", "([0-9]{4})"},
    {"HH", "([0-2][0-9])"},
    {"mm", "([0-5][0-9])"},
    {"ss", "([0-5][0-9])"},
}};

// The empty text counts as no number, which keeps std::stoul in leseWerte from raising on it.
bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLeapYear(std::int64_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// One part as format writes it: the year as it is, every other part with two digits.
std::string teilImText(char buchstabe, const greg::date& day, const pt::time_duration& time) {
    switch (buchstabe) {
        case 'd':
            return twoDigits(day.day());
        case 'M':
            return twoDigits(day.month());
        case 'y':
            return std::to_string(day.year());
        case 'H':
            return twoDigits(time.hours());
        case 'm':
            return twoDigits(time.minutes() % 60);
        default:
            return twoDigits(time.seconds() % 60);
    }
}

}  // namespace

std::uint16_t datumPartsList::teilOderVorgabe(char buchstabe, std::uint16_t vorgabe) const {
    const auto found = teile_.find(buchstabe);
    return found == teile_.end() ? vorgabe : found->second;
}

namespace DatumParser {

std::string teilReihenfolge(std::string_view muster) {
    std::vector<std::pair<std::size_t, char>> positions;
    for (const Token& token : kTokens) {
        std::size_t pos = muster.find(token.text);
        if (pos == std::string_view::npos && !token.alternative.empty()) pos = muster.find(token.alternative);
        if (pos != std::string_view::npos) positions.emplace_back(pos, token.buchstabe);
    }
    // Pairs sort by position first: yyyy-MM-dd gives (0, y), (5, M), (8, d) and so "yMd", although
    // the table lists the day first.
    std::sort(positions.begin(), positions.end());
    std::string order;
    for (const auto& [pos, buchstabe] : positions) order += buchstabe;
    return order;
}

namespace {

// Works in two passes: separators become (.), then tokens become their expressions, so dd.MM ends
// as ([0-3][0-9])(.)([0-1][0-9]). Any character is accepted at a separator here; leseWerte
// compares it with the pattern's.
std::string expressionFor(std::string_view muster) {
    const std::string literal = replaceAllCopy(muster, "'T'", "T");
    const std::string separators = trennzeichen(muster);
    std::string expression;
    for (std::size_t pos = 0; pos < literal.size();) {
        // A separator is one character, of however many bytes; the expression is matched by characters.
        const std::size_t laenge = zeichenLaenge(literal, pos);
        if (laenge > 1 || separators.find(literal[pos]) != std::string::npos) {
            expression += "(.)";
        } else {
            expression += literal[pos];
        }
        pos += laenge;
    }
    // The inserted expressions hold no letters, so a later replacement cannot hit the result of an
    // earlier one. Writing \d in the month's entry would break this, as its d would be replaced in
    // turn.
    for (const auto& [token, regex] : kExpressions) expression = replaceAllCopy(expression, token, regex);
    return expression;
}

}  // namespace

const Pattern& patternToRegex(std::string_view muster) {
    // Every date read asks for the pattern of its format, and the formats are the few of the meta data and
    // the rules: the expression's text is made once for each.
    static std::map<std::string, const Pattern*, std::less<>> byFormat;
    static std::mutex byFormatMutex;
    {
        // The lock covers the look-up alone; building the expression happens outside it. Two
        // threads may do that for the same format at once, and emplace then keeps the first entry.
        // The map stores addresses, so the patterns of getCachedPattern must stay in place.
        const std::lock_guard lock(byFormatMutex);
        if (const auto found = byFormat.find(muster); found != byFormat.end()) return *found->second;
    }
    const Pattern& pattern = getCachedPattern(expressionFor(muster));
    const std::lock_guard lock(byFormatMutex);
    byFormat.emplace(std::string(muster), &pattern);
    return pattern;
}

// Tells numbers from separators by the content of the groups: 31.12.2021 with dd.MM.yyyy gives 31,
// ".", 12, ".", 2021 and so the values 31, 12, 2021. A digit in a separator's place counts as a
// value too, so 31512.2021 gives four numbers, and leseTeile rejects it by the count.
std::vector<std::uint16_t> leseWerte(const std::string& text, std::string_view muster) {
    const Pattern& pattern = patternToRegex(muster);
    PatternMatcher matcher(pattern, text);
    std::vector<std::uint16_t> values;
    if (!matcher.matches()) return values;
    const std::vector<std::string> separators = trennzeichenListe(muster);
    std::size_t nextSeparator = 0;
    for (std::size_t i = 1; i < matcher.groupCount(); ++i) {
        const std::string group = matcher.group(i);
        if (isDigits(group)) {
            // A group of digits comes from a token, whose expression allows at most four.
            values.push_back(static_cast<std::uint16_t>(std::stoul(group)));
        } else if (nextSeparator < separators.size() && group == separators[nextSeparator]) {
            ++nextSeparator;
        } else {
            values.clear();
            break;
        }
    }
    return values;
}

datumPartsList leseTeile(const DatumText& datum) {
    datumPartsList teile;
    const std::string order = teilReihenfolge(datum.muster());
    if (order.empty()) return teile;
    const std::vector<std::uint16_t> values = leseWerte(datum.text(), datum.muster());
    // One number per letter is required. A pattern that repeats a token, such as dd.dd, gives two
    // numbers for the one letter d and so reads as empty.
    if (values.size() != order.size()) return teile;
    for (std::size_t i = 0; i < order.size(); ++i) teile.setze(order[i], values[i]);
    return teile;
}

// An empty list passes, since absent parts are skipped or default to 0; parseOrThrow therefore
// tests for emptiness first.
bool checkParts(const datumPartsList& teile) {
    constexpr std::array<std::int32_t, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is settled before the day, because it indexes kMonthLengths below; 13 would read
    // beyond the twelve entries.
    if (teile.enthaelt('M')) {
        const std::uint16_t month = teile.teilOderVorgabe('M', 0);
        if (month < 1 || month > 12) return false;
    }
    if (teile.enthaelt('d')) {
        const std::uint16_t month = teile.teilOderVorgabe('M', 1);
        std::int32_t length = teile.enthaelt('M') ? kMonthLengths[month - 1] : 31;
        // 29.02. passes with 2024 and fails with 2023 or without a year. With no month in the list
        // the default of 1 keeps this line from applying, and days up to 31 pass.
        if (month == 2 && teile.enthaelt('y') && isLeapYear(teile.teilOderVorgabe('y', 0))) ++length;
        const std::uint16_t day = teile.teilOderVorgabe('d', 0);
        if (day < 1 || day > length) return false;
    }
    if (teile.enthaelt('y')) {
        const std::uint16_t year = teile.teilOderVorgabe('y', 0);
        if (year < 1400 || year > 9999) return false;
    }
    return teile.teilOderVorgabe('H', 0) < 24 && teile.teilOderVorgabe('m', 0) < 60 &&
           teile.teilOderVorgabe('s', 0) < 60;
}

pt::ptime toDate(const datumPartsList& teile) {
    const greg::date day(teile.teilOderVorgabe('y', 1970), teile.teilOderVorgabe('M', 1),
                         teile.teilOderVorgabe('d', 1));
    return pt::ptime(day, pt::hours(teile.teilOderVorgabe('H', 0)) + pt::minutes(teile.teilOderVorgabe('m', 0)) +
                              pt::seconds(teile.teilOderVorgabe('s', 0)));
}

pt::ptime parseOrThrow(const DatumText& datum) {
    const datumPartsList teile = leseTeile(datum);
    if (teile.empty()) throw std::runtime_error(std::string(kKeineTeile));
    if (!checkParts(teile)) throw std::runtime_error(std::string(kUngueltigeTeile));
    return toDate(teile);
}

std::string format(const pt::ptime& zeitpunkt, std::string_view muster) {
    // Special values have no calendar day to take apart, so they leave before the date is read.
    if (zeitpunkt.is_special()) return {};
    const greg::date day = zeitpunkt.date();
    const pt::time_duration time = zeitpunkt.time_of_day();
    const std::string order = teilReihenfolge(muster);
    const std::vector<std::string> separators = trennzeichenListe(muster);

    std::string text;
    if (order.empty()) {
        const std::string separator = separators.empty() ? std::string() : separators.front();
        text = std::to_string(day.day()) + separator + std::to_string(day.month()) + separator +
               std::to_string(day.year());
    } else {
        std::size_t nextSeparator = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Separators are used up one per gap in pattern order: yyyy-MM-dd'T'HH:mm:ss takes -,
            // -, T, :, : and gives, for instance, 2021-12-31T08:05:00. When they run out, the
            // parts follow without one.
            if (i > 0 && nextSeparator < separators.size()) text += separators[nextSeparator++];
            text += teilImText(order[i], day, time);
        }
    }
    // The gap in dd.MM. uses one of its two separators; this adds the closing one, giving 31.12.
    // with its final dot.
    if (!separators.empty() && endsWith(muster, separators.back())) text += separators.back();
    return text;
}

}  // namespace DatumParser

}  // namespace vindelrules_39_0
