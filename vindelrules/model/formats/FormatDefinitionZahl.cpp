/*
 * Builds a number format from its record and offers the operations that need no check: an example
 * text, the change of separator and the comparison of two values. The constructor settles the
 * decimal places first, because the patterns, the zeros of the example and most published figures
 * follow from them. Patterns are built once per separator, so a check only has to pick its set by
 * index.
 */
#include "vindelrules/model/formats/FormatDefinitionZahl.h"

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/DarstellungsInformation.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

namespace {

/// The separator text inside a pattern, by separator index.
constexpr std::array<const char*, 2> kTrennerImMuster = {"\\.", ","};

std::string anzahl(std::int32_t n) {
    return std::to_string(n);
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatDatenZahl& daten)
    : vorkommastellen_(daten.vorkommastellen),
      nachkommastellen_(daten.nachkommastellen),
      maxNachkommastellen_(daten.maxNachkommastellen),
      minLaenge_(daten.minLaengeGeprueft),
      maxLaenge_(daten.maxLaengeGeprueft),
      vorzeichen_(daten.vorzeichen),
      nullErlaubt_(daten.nullErlaubt),
      fuehrendeNullen_(daten.fuehrendeNullen),
      geldbetrag_(daten.betragsArt != 0),
      minWertText_(textAus(daten.minWert)),
      maxWertText_(textAus(daten.maxWert)) {
    // An empty limit text leaves the limit unset, and finde then skips that comparison.
    if (!minWertText_.empty()) minWert_ = RationalNumber(minWertText_);
    if (!maxWertText_.empty()) maxWert_ = RationalNumber(maxWertText_);

    // A maximum without a fixed number of places makes the places optional, from none up to the maximum.
    const bool ohneFesteStellen = nachkommastellen_ == 0 || nachkommastellen_ == -1;
    if (maxNachkommastellen_ > 0 && ohneFesteStellen) nachkommastellen_ = 0;
    const std::int32_t n = nachkommastellen_;
    const std::int32_t m = maxNachkommastellen_;
    // Exactly n places are required when the maximum repeats n or is -1 for none. Only then does
    // nullen_ get its zeros, "00" for n = 2.
    const bool mitGenau = n > 0 && (m == n || m == -1);
    if (mitGenau) nullen_.assign(static_cast<std::size_t>(n), '0');
    for (std::size_t i = 0; i < muster_.size(); ++i) {
        const std::string trenner = kTrennerImMuster[i];
        if (mitGenau) muster_[i].genau.emplace("[-]?[0-9]+" + trenner + "[0-9]{" + anzahl(n) + "}");
        // Here n is already 0. With m = 2 the patterns take 5, 5.1 and 5.12 but not 5.123.
        if (m > 0 && ohneFesteStellen) {
            muster_[i].bisMaximal.emplace("[-]?[0-9]+(" + trenner + "[0-9]{" + anzahl(n) + "," + anzahl(m) + "})?");
        }
        // Also built when m equals n, where {2,2} means the same as genau; finde uses this one
        // whenever both are positive.
        if (m > 0 && n > 0) {
            muster_[i].zwischen.emplace("[-]?[0-9]+" + trenner + "[0-9]{" + anzahl(n) + "," + anzahl(m) + "}");
        }
    }
    // For 0 no pattern is built, and finde refuses the value because it is absent; -1 turns the
    // check off.
    if (vorkommastellen_ > 0) vorkomma_.emplace("[-]?[0-9]{1," + anzahl(vorkommastellen_) + "}");

    std::string feldtyp = "Zahl";
    // Reads the record's figure, not the settled one: an amount with -1 places and a maximum of 2
    // now has nachkommastellen_ 0 but is still published with cents.
    if (geldbetrag_) feldtyp = daten.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    const std::int32_t veroeffentlichteStellen = nachkommastellen_ == -1 ? 0 : nachkommastellen_;
    eigenschaften_.setzeText(KEY_Feldtyp, feldtyp);
    if (vorkommastellen_ != -1) eigenschaften_.setzeZahl(KEY_Vorkommastellen, vorkommastellen_);
    eigenschaften_.setzeZahl(KEY_Nachkommastellen, veroeffentlichteStellen);
    // A maximum of -1 is published as the number of places, so exactly two places read as 2 and 2.
    eigenschaften_.setzeZahl(KEY_MaxNachkommastellen,
                             daten.maxNachkommastellen == -1 ? veroeffentlichteStellen : daten.maxNachkommastellen);
    // The published lengths are other record fields than the checked ones, which finde takes from
    // minLaenge_ and maxLaenge_.
    eigenschaften_.setzeZahl(KEY_MinLaenge, daten.minLaenge);
    eigenschaften_.setzeZahl(KEY_MaxLaenge, daten.maxLaenge);
    eigenschaften_.setzeSchalter(KEY_NullErlaubt, nullErlaubt_);
    eigenschaften_.setzeSchalter(KEY_FuehrendeNullen, fuehrendeNullen_);
    eigenschaften_.setzeSchalter(KEY_Vorzeichen, vorzeichen_);
}

std::string FormatDefinitionZahl::getFormatBeispiel(const DarstellungsInformation& darstellung,
                                                    const IMetaDataValidierung* meta) const {
    // Formats with optional places have no zeros either, so their example is also a bare 0.
    if (nullen_.empty()) return "0";
    const std::string& gegeben = darstellung.get("DezimalTrenner");
    char trenner = meta != nullptr ? meta->getDezimaltrenner() : '.';
    // The caller's separator goes before that of the meta data, which goes before '.'; only its
    // first character counts.
    if (gegeben != DarstellungsInformation::NICHT_GESETZT && !gegeben.empty()) trenner = gegeben.front();
    return "0" + std::string(1, trenner) + nullen_;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert, const Darstellung& darstellung,
                                              bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || !darstellung.hatDezimaltrenner()) return wert;
    const char intern = darstellung.getInternerDezimaltrenner();
    const char anzeige = darstellung.getDezimaltrenner();
    // With '.' inside and ',' shown, 12.50 becomes 12,50 for display and 12.50 again on the way
    // back.
    return zurDarstellung ? replaceCharacters(wert, intern, anzeige) : replaceCharacters(wert, anzeige, intern);
}

std::int32_t FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    // Comparing as numbers puts 9 before 10, which a text comparison would not.
    const RationalNumber links(a);
    const RationalNumber rechts(b);
    if (links < rechts) return -1;
    if (links > rechts) return 1;
    return 0;
}

}  // namespace vindelrules_39_0
