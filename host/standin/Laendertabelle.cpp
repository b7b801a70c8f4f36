/*
 * Turns a tab-separated text into rows of tax-number facts and looks rows up by number or
 * abbreviation. parse splits the text into lines and each line into fields, checks the header, and
 * has leseZeile convert and check every data row before it joins the table. The first bad line
 * throws, so a caller gets a complete table or none. The pieces in between are views into the
 * input text, and the finished rows own copies of it. standard builds the embedded table on first
 * use and shares it from then on.
 */
#include "host/standin/Laendertabelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace tavo::standin {

// The table as the build embeds it (host/standin/data/laender.tsv).
std::string_view embeddedLaendertabelle();

namespace {

// The order matters: leseZeile reads the fields by position, so a column that moves here must move
// there too, and in the table's header.
constexpr std::array<std::string_view, 14> kSpalten = {"land",
                                                       "kuerzel",
                                                       "name",
                                                       "laengeFinanzamt",
                                                       "laengeTeil1",
                                                       "laengeTeil2",
                                                       "textVorFinanzamt",
                                                       "textNachFinanzamt",
                                                       "textNachTeil1",
                                                       "textNachTeil2",
                                                       "verfahren",
                                                       "faktoren",
                                                       "summanden",
                                                       "beispiel"};

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part. The field
// count of a row relies on this, as a blank column must still count. The parts are views, so the
// text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must be a number: "7x" stops before the "x" and throws, as do an empty text and a
// value beyond 32 bits. The row number serves only the message.
std::int32_t zahl(std::string_view text, std::size_t zeile) {
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        throw std::runtime_error("Laendertabelle, Zeile " + std::to_string(zeile) + ": keine Zahl: '" +
                                 std::string(text) + "'");
    }
    return value;
}

// An empty field means an empty list. Without the early return, split would give one empty part
// and zahl would throw for it.
std::vector<std::int32_t> zahlen(std::string_view text, std::size_t zeile) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    for (std::string_view part : split(text, ',')) values.push_back(zahl(part, zeile));
    return values;
}

// Expects the full number of fields, which parse checks before the call; the positions are not
// checked again here.
Land leseZeile(const std::vector<std::string_view>& felder, std::size_t zeile) {
    Land land;
    land.nummern = zahlen(felder[0], zeile);
    land.kuerzel = felder[1];
    land.name = felder[2];
    land.laengeFinanzamt = zahl(felder[3], zeile);
    land.laengeTeil1 = zahl(felder[4], zeile);
    land.laengeTeil2 = zahl(felder[5], zeile);
    land.textVorFinanzamt = felder[6];
    land.textNachFinanzamt = felder[7];
    land.textNachTeil1 = felder[8];
    land.textNachTeil2 = felder[9];
    land.verfahren = felder[10];
    land.faktoren = zahlen(felder[11], zeile);
    land.summanden = zahlen(felder[12], zeile);
    land.beispiel = felder[13];
    // The two parts after the office digits must make up seven digits together, so 3 and 4 pass
    // while 4 and 4 throw. The tests for negative values are needed besides the sum, since 8 and
    // -1 also give 7.
    if (land.nummern.empty() || land.laengeFinanzamt < 0 || land.laengeFinanzamt > 4 ||
        land.laengeTeil1 + land.laengeTeil2 != 7 || land.laengeTeil1 < 0 || land.laengeTeil2 < 0) {
        throw std::runtime_error("Laendertabelle, Zeile " + std::to_string(zeile) + ": Format nicht moeglich");
    }
    return land;
}

}  // namespace

Laendertabelle Laendertabelle::parse(std::string_view tsv) {
    Laendertabelle tabelle;
    std::size_t zeile = 0;
    for (std::string_view text : split(tsv, '\n')) {
        // Counted before blank lines are skipped, so that messages give the line as an editor
        // shows it.
        ++zeile;
        // Lines that end in CR LF keep the CR after the split at LF; left in place it would become
        // part of the last field.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) continue;
        const std::vector<std::string_view> felder = split(text, '\t');
        if (felder.size() != kSpalten.size()) {
            throw std::runtime_error("Laendertabelle, Zeile " + std::to_string(zeile) + ": " +
                                     std::to_string(felder.size()) + " statt 14 Felder");
        }
        // The header is known by its line number alone, so it must stand on the very first line.
        // The field count was compared above, which keeps std::equal within both ranges.
        if (zeile == 1) {
            if (!std::equal(felder.begin(), felder.end(), kSpalten.begin())) {
                throw std::runtime_error("Laendertabelle, Zeile 1: unerwartete Spaltennamen");
            }
            continue;
        }
        Land land = leseZeile(felder, zeile);
        // The numbers are compared with the rows taken so far. The row itself joins the table only
        // after this loop, or find would meet it and report its own numbers as doubled.
        for (std::int32_t nummer : land.nummern) {
            if (tabelle.find(nummer) != nullptr) {
                throw std::runtime_error("Laendertabelle, Zeile " + std::to_string(zeile) + ": Land " +
                                         std::to_string(nummer) + " doppelt");
            }
        }
        tabelle.laender_.push_back(std::move(land));
    }
    return tabelle;
}

// The static is built once, on the first call, even when several threads call at the same time. If
// parse throws, the exception reaches the caller and the next call tries again.
const Laendertabelle& Laendertabelle::standard() {
    static const Laendertabelle tabelle = parse(embeddedLaendertabelle());
    return tabelle;
}

// One row can hold several numbers, so each row's list is searched. The pointer leads into the
// table's vector and is valid only as long as that table lives unchanged.
const Land* Laendertabelle::find(std::int32_t land) const {
    for (const Land& eintrag : laender_) {
        if (std::find(eintrag.nummern.begin(), eintrag.nummern.end(), land) != eintrag.nummern.end()) return &eintrag;
    }
    return nullptr;
}

// Compares exactly, upper and lower case included, and gives the first row that matches.
const Land* Laendertabelle::findKuerzel(std::string_view kuerzel) const {
    for (const Land& eintrag : laender_) {
        if (eintrag.kuerzel == kuerzel) return &eintrag;
    }
    return nullptr;
}

}  // namespace tavo::standin
