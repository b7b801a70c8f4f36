/*
 * Checks one value against a number format and reports the first violation found. pruefe settles
 * the separator, refuses texts that are not a number in that notation or have too many digits, and
 * then lets finde test the rules of the format one after another. The order of the tests decides
 * which error a value with several faults gets. melde turns the error into a message number, fills
 * the placeholders of its text and reports it under the key from the table.
 */
#include <algorithm>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/formats/FormatDefinitionZahl.h"
#include "vindelrules/model/formats/FormatMuster.h"

namespace vindelrules_39_0 {

namespace {

using K = IFormaleFehlerConstants;

/// The most digits a number may have; a longer value is refused before it is read as a number.
constexpr std::size_t kMaxStellen = 15;

/// A message number without and with a sign allowed.
struct Meldungen {
    std::int32_t ohneVorzeichen = 0;
    std::int32_t mitVorzeichen = 0;
};

/// Each kind of error, in the order of its number: its key and its messages by kind of number. The messages
/// of plain numbers left out ({}) depend on the decimal places (see meldungsNummer).
struct Fehlerart {
    const char* key;
    Meldungen zahl;
    Meldungen geldMitCent;  ///< money amounts with two decimal places
    Meldungen geldSonst;    ///< other money amounts
};

// Indexed by the value of Fehler, which starts at 1, so row 0 is only a filler. Rows and
// enumerators must stay in the same order, or errors are reported with the wrong key and text.
constexpr std::array<Fehlerart, 15> kFehlerarten = {{
    {nullptr, {}, {}, {}},
    {K::zahlHatUngueltigeZeichen, {}, {34, 35}, {22, 23}},
    {K::zahlZuLang, {19, 19}, {43, 43}, {31, 31}},
    {K::zahlMitVorzeichen, {7, 7}, {36, 36}, {24, 24}},
    {K::zahlMitPlus, {7, 8}, {36, 37}, {24, 25}},
    {K::zahlIstNull, {15, 16}, {15, 16}, {15, 16}},
    {K::zahlHatFuehrendeNullen, {17, 17}, {41, 41}, {29, 29}},
    {K::zahlHatDezimalTrenner, {9, 9}, {34, 34}, {22, 23}},
    {K::zahlOhneDezimalTrenner, {}, {34, 35}, {22, 23}},
    {K::zahlZuvieleVorkommastellen, {}, {39, 40}, {27, 28}},
    {K::zahlFalscheAnzahlNachkommastellen, {}, {34, 35}, {22, 23}},
    {K::zahlNullEnthaeltVorzeichen, {10, 10}, {38, 38}, {26, 26}},
    {K::zahlZuKurz, {18, 18}, {42, 42}, {30, 30}},
    {K::zahlZuKlein, {20, 20}, {44, 44}, {32, 32}},
    {K::zahlZuGross, {21, 21}, {45, 45}, {33, 33}},
}};

const Pattern& plusMuster(std::size_t index) {
    // Compiled on the first call and then reused by later checks; index 0 is for '.', 1 for ','.
    static const std::array<Pattern, 2> muster = {Pattern("[+][0-9]+(\\.[0-9]+)?"), Pattern("[+][0-9]+(,[0-9]+)?")};
    return muster[index];
}

const Pattern& zahlMuster(std::size_t index) {
    static const std::array<Pattern, 2> muster = {Pattern("[-]?[0-9]+(\\.[0-9]+)?"), Pattern("[-]?[0-9]+(,[0-9]+)?")};
    return muster[index];
}

bool enthaelt(const std::string& wert, char zeichen) {
    return wert.find(zeichen) != std::string::npos;
}

char anzeigeTrenner(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) {
    // A separator from the caller's notation wins over the one in the meta data; '.' is the last
    // resort.
    if (kontext.darstellung != nullptr) return kontext.darstellung->getDezimaltrenner();
    return meta != nullptr ? meta->getDezimaltrenner() : '.';
}

}  // namespace

std::int32_t FormatDefinitionZahl::pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const {
    const char trenner = anzeigeTrenner(kontext, meta);
    const std::string& wert = kontext.wert;
    const std::size_t index = trenner == '.' ? 0 : 1;
    // A plus is refused even where a sign is allowed, since vorzeichen_ admits only the minus.
    // Tested first so that +5 gets its own message instead of the one for invalid characters.
    if (passtGanz(plusMuster(index), wert)) return melde(Fehler::MitPlus, kontext, trenner);
    // From here on the text has digits on both sides of a separator, if it has one: "5." and ".5"
    // end here.
    if (!passtGanz(zahlMuster(index), wert)) return melde(Fehler::UngueltigeZeichen, kontext, trenner);
    // Sign and separator do not count as digits, but leading zeros do: -012.50 has five.
    const auto stellen = static_cast<std::size_t>(
        std::count_if(wert.begin(), wert.end(), [trenner](char c) { return c != '-' && c != trenner; }));
    if (stellen > kMaxStellen) {
        // Reported directly, because melde would fill <maxLength> with the length limit of the
        // format instead of the fixed 15.
        const std::string text = replaceAllCopy(lookupFormatErrorText(Meldung::kStelligkeitZuLang, kontext.lomp),
                                                "<maxLength>", std::to_string(kMaxStellen));
        return reportFormatErrorForField(K::stelligkeitZuLang, text, kontext);
    }
    if (const std::optional<Fehler> fehler = finde(wert, trenner)) return melde(*fehler, kontext, trenner);
    return PRUEFUNG_GUELTIG;
}

std::optional<FormatDefinitionZahl::Fehler> FormatDefinitionZahl::finde(const std::string& wert, char trenner) const {
    const RationalNumber zahl(wert);
    const bool istNull = zahl == RationalNumber(0);
    const bool minus = enthaelt(wert, '-');
    const bool mitTrenner = enthaelt(wert, trenner);
    const std::int32_t n = nachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    const Muster& muster = muster_[trenner == '.' ? 0 : 1];

    // A value such as -0 is refused although both zero and the sign are allowed on their own.
    if (istNull && nullErlaubt_ && vorzeichen_ && minus) return Fehler::NullEnthaeltVorzeichen;
    if (!vorzeichen_ && minus) {
        // For -0 two errors apply when neither sign nor zero is allowed; money amounts report the
        // zero, plain numbers the sign.
        return istNull && !nullErlaubt_ && geldbetrag_ ? Fehler::IstNull : Fehler::MitVorzeichen;
    }
    if (n == 0 && (m == 0 || m == -1) && mitTrenner) return Fehler::HatDezimalTrenner;
    // Sorting out the missing separator here leaves the patterns below to judge only the count of
    // places.
    if (n > 0 && !mitTrenner) return Fehler::OhneDezimalTrenner;
    const Pattern* stellenMuster = nullptr;
    // These conditions must stay covered by those in the constructor, since an empty pattern would
    // be dereferenced otherwise. With n = 2 and m = 4, 1.234 passes while 1.2 and 1.23456 fail. If
    // n and m are both -1, no pattern is chosen and the places go unchecked.
    if (n > 0 && m == -1) stellenMuster = &*muster.genau;
    if (m > 0 && n == 0) stellenMuster = &*muster.bisMaximal;
    if (m > 0 && n > 0) stellenMuster = &*muster.zwischen;
    if (stellenMuster != nullptr && !passtGanz(*stellenMuster, wert)) return Fehler::FalscheAnzahlNachkommastellen;
    if (vorkommastellen_ >= 0) {
        // Without a separator find gives npos and substr the whole text. The minus is not counted:
        // for two places -12.5 passes and -123.5 does not.
        const std::string vorkomma = wert.substr(0, wert.find(trenner));
        if (!vorkomma_ || !passtGanz(*vorkomma_, vorkomma)) return Fehler::ZuvieleVorkommastellen;
    }
    // Comes after the tests of the notation, so a zero with the wrong number of places is reported
    // for its places.
    if (istNull && !nullErlaubt_) return Fehler::IstNull;
    if (!fuehrendeNullen_) {
        const std::size_t start = !wert.empty() && (wert[0] == '+' || wert[0] == '-') ? 1 : 0;
        // A zero is leading only if another digit follows: 007 and -05 are refused, 0 and 0.5 are
        // not. The size test keeps the second index within the text.
        if (wert.size() > start + 1 && wert[start] == '0' && wert[start + 1] != trenner) {
            return Fehler::FuehrendeNullen;
        }
    }
    // Length counts characters, sign and separator included, so -12.50 has six; a limit of -1 is
    // not checked.
    const auto laenge = static_cast<std::int64_t>(wert.size());
    if (minLaenge_ != -1 && laenge < minLaenge_) return Fehler::ZuKurz;
    if (maxLaenge_ != -1 && laenge > maxLaenge_) return Fehler::ZuLang;
    // Both limits are inclusive: a value equal to one of them passes.
    if (minWert_ && zahl < *minWert_) return Fehler::ZuKlein;
    if (maxWert_ && zahl > *maxWert_) return Fehler::ZuGross;
    return std::nullopt;
}

std::int32_t FormatDefinitionZahl::meldungsNummer(Fehler fehler) const {
    const auto art = static_cast<std::size_t>(fehler);
    const std::int32_t n = nachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    const auto waehle = [this](const Meldungen& meldungen) {
        return vorzeichen_ ? meldungen.mitVorzeichen : meldungen.ohneVorzeichen;
    };
    // Money amounts take their numbers from the table alone; exactly n = 2 selects the column with
    // cents, anything else the other.
    if (geldbetrag_) return waehle(n == 2 ? kFehlerarten[art].geldMitCent : kFehlerarten[art].geldSonst);
    switch (fehler) {
        case Fehler::UngueltigeZeichen:
        case Fehler::OhneDezimalTrenner:
        case Fehler::FalscheAnzahlNachkommastellen:
            if (n == 0 && (m == 0 || m == -1)) return 1;
            // Reached for a range or optional places, such as n = 2 with m = 4 or n = 0 with m =
            // 2. A fixed n = 2 falls to the next line, and n = m = -1 to the 5.
            if (m > 0 && m != n) return 4;
            if (n > 0 && (m == n || m == -1)) return vorzeichen_ ? 3 : 2;
            return 5;
        case Fehler::ZuvieleVorkommastellen:
            // Separate texts for formats that can have decimal places and those that cannot.
            if (n != 0 || m > 0) return vorzeichen_ ? 12 : 11;
            return vorzeichen_ ? 14 : 13;
        default:
            // The kinds with an empty plain entry must be handled above, as this would give
            // message number 0 for them.
            return waehle(kFehlerarten[art].zahl);
    }
}

std::int32_t FormatDefinitionZahl::melde(Fehler fehler, const FormatCheckContext& kontext, char trenner) const {
    std::string text = lookupFormatErrorText(meldungsNummer(fehler), kontext.lomp);
    const std::pair<const char*, std::string> ersetzungen[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", nullen_},
        {"<numberOfDecimalPlaces>", std::to_string(nachkommastellen_)},
        {"<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_)},
        {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_)},
        {"<minLength>", std::to_string(minLaenge_)},
        {"<maxLength>", std::to_string(maxLaenge_)},
        {"<minValue>", minWertText_},
        {"<maxValue>", maxWertText_},
    };
    // Each placeholder is tried on the text whatever the error, so figures that are -1 for "not
    // set" show only if the text names them.
    for (const auto& [platzhalter, ersatz] : ersetzungen) text = replaceAllCopy(text, platzhalter, ersatz);
    return reportFormatErrorForField(kFehlerarten[static_cast<std::size_t>(fehler)].key, text, kontext);
}

}  // namespace vindelrules_39_0
