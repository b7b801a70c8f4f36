/*
 * Checks tax numbers and converts them between internal and display form, with the host's
 * reference data supplying the layout and rules of each Land. Both verifiers end in pruefeKern,
 * which goes from form through office, district and exclusions to the check digit and stops at the
 * first failure. The conversions take the layout from the Land number: to display only after a
 * full verify, to internal by matching a pattern built from the layout. These patterns are cached
 * under a mutex, because one instance serves the whole process.
 */
#include "vindelrules/verifiers/steuernummer/SteuernummerVerifier.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Muster.h"
#include "vindelrules/verifiers/common/Pruefverfahren.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::int32_t kKeineInterneForm = 1001;
constexpr std::int32_t kFinanzamtUngueltig = 1002;
constexpr std::int32_t kBezirkNull = 1003;
constexpr std::int32_t kAusgeschlossen = 1004;
constexpr std::int32_t kPruefzifferFalsch = 1005;

/// Position of the first block in the internal form, after the office number and the "0".
constexpr std::size_t kTeil1Start = 5;
// Index of the thirteenth and last digit; the twelve before it each have a factor in the
// check-digit method.
constexpr std::size_t kPruefzifferStelle = 12;

const char* const kUngueltig = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

const Pattern& interneForm() {
    static const Pattern kMuster("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return kMuster;
}

// Both conversions call this first, since everything after it dereferences the pointer.
void verlangeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

/// The office number: the first four digits, Land and office together.
std::int32_t finanzamtsnummer(const std::string& wert) {
    // The dereference relies on the caller having matched the digits; "9181081508155" gives 9181.
    return static_cast<std::int32_t>(*readNumber(wert.substr(0, 4)));
}

/// A host length as a count of characters; negative lengths count as none.
std::size_t laenge(std::int32_t n) {
    // Without the lower bound, a length of -1 would turn into a huge unsigned count.
    return static_cast<std::size_t>(std::max(n, 0));
}

/// Part of a text that may lie partly or wholly past its end.
std::string teil(const std::string& text, std::size_t from, std::size_t count = std::string::npos) {
    // Beyond the end substr would throw std::out_of_range; layout lengths come from the host, so
    // such a block counts as empty instead.
    return from >= text.size() ? std::string() : text.substr(from, count);
}

bool pruefzifferStimmt(const DigitList& d, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::string& name = verfahren.getName();
    const std::vector<std::int32_t>& f = verfahren.getFaktoren();
    const std::int32_t pruefziffer = d[kPruefzifferStelle];
    if (name == "11er-Verfahren") return elferPruefziffer(d, f) == pruefziffer;
    if (name == "2er-Verfahren") return zweierPruefziffer(d, f, verfahren.getSummanden()) == pruefziffer;
    if (name == "modifiziertes 11er-Verfahren") {
        std::int64_t s = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const std::int64_t p = static_cast<std::int64_t>(f[i]) * d[i];
            // A product of two digits becomes its units digit plus one, which is the digit sum
            // only up to 19: 14 gives 5, but 81 gives 2.
            s += p >= 10 ? p % 10 + 1 : p;
        }
        return distanceToNextMultiple(s, 10) == pruefziffer;
    }
    // The remainder itself is the check digit, so a number whose remainder is 10 can never be
    // valid.
    if (name == "11er-Verfahren-NRW") return weightedSum(d, f) % 11 == pruefziffer;
    return false;
}

}  // namespace

std::int32_t SteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // The form comes first: it holds even without reference data, and the office number below can
    // be read only from digits.
    if (!passt(interneForm(), wert)) return kKeineInterneForm;
    if (defdaten == nullptr) return 0;
    return pruefeKern(wert, defdaten, interneForm(), defdaten->isFinanzamtGueltig(finanzamtsnummer(wert)));
}

std::int32_t SteuernummerVerifier::pruefeKern(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                              const Pattern& muster, bool finanzamtGueltig) const {
    static const Pattern kLand("([0-9]{2})[0-9]{11}");
    if (defdaten == nullptr) return 0;
    if (!passt(muster, wert)) return kKeineInterneForm;
    if (!finanzamtGueltig) return kFinanzamtUngueltig;
    PatternMatcher landMatcher(kLand, wert);
    // The caller chooses `muster`, so thirteen digits are required again here before the Land is
    // read from the value.
    if (!landMatcher.matches()) return kFinanzamtUngueltig;
    const auto land = static_cast<std::int32_t>(*readNumber(landMatcher.group(1)));

    const IFormatierung& format = defdaten->getFormatierung(land);
    // With a first block of three digits, "9181081508155" gives 815. A block that cannot be read
    // counts as zero.
    const auto bezirk = readNumber(teil(wert, kTeil1Start, laenge(format.getLaengeTeil1()))).value_or(0);
    if (bezirk == 0) return kBezirkNull;

    for (const auto& eintrag : defdaten->getAusschlussmuster(land)) {
        std::optional<Pattern> negativ;
        try {
            // Only the compilation stands inside the try, so an error raised while matching keeps
            // its own text.
            negativ.emplace(eintrag.first);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungueltige Syntax.");
        }
        if (passt(*negativ, wert)) return kAusgeschlossen;
    }

    // The method may depend on the district as well as on Land and office. The district has at
    // most eight digits, so the cast cannot overflow.
    const IPruefziffernverfahrenDefinition& verfahren =
        defdaten->getPruefziffernverfahren(land, finanzamtsnummer(wert), static_cast<std::int32_t>(bezirk));
    // Must precede the calculation: the factors index the digits, and a thirteenth would draw the
    // check digit into its own sum.
    if (verfahren.getFaktoren().size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    return pruefzifferStimmt(digitsOf(wert), verfahren) ? 0 : kPruefzifferFalsch;
}

const Pattern& SteuernummerVerifier::getMusterFuerFormat(const IFormatierung& format) const {
    // The text is both pattern and cache key. Blocks of 3, 3 and 4 digits with "/" after the first
    // two give "([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2})".
    const std::string text = format.getTextVorFinanzamt() + "([0-9]{" + std::to_string(format.getLaengeFinanzamt()) +
                             "})" + format.getTextNachFinanzamt() + "([0-9]{" +
                             std::to_string(format.getLaengeTeil1()) + "})" + format.getTextNachTeil1() + "([0-9]{" +
                             std::to_string(format.getLaengeTeil2()) + "})" + format.getTextNachTeil2() +
                             "([0-9]{1})@([0-9]{2})";
    // Held over lookup and insertion, so that two threads cannot change the map at once.
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = musterCache_.find(text);
    if (it == musterCache_.end()) it = musterCache_.emplace(text, Pattern(text)).first;
    // Entries are never removed, so the reference stays valid after the lock is released.
    return it->second;
}

Konvertierung SteuernummerVerifier::convertToInternal(const std::string& wert,
                                                      const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    const std::size_t at = wert.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const std::string landText = wert.substr(at + 1);
    const auto land = readNumber(landText);
    // The range is tested before the number is narrowed to 32 bits for the layout lookup.
    if (!land || *land < INT32_MIN || *land > INT32_MAX) return {wert, kUngueltig};
    // From here on a std::runtime_error becomes the message; those thrown above leave the method.
    try {
        const IFormatierung& format = defdaten->getFormatierung(static_cast<std::int32_t>(*land));
        const std::size_t lf = laenge(format.getLaengeFinanzamt());
        PatternMatcher matcher(getMusterFuerFormat(format), wert);
        if (!matcher.matches()) return {wert, kUngueltig};
        const std::string landNummer = std::to_string(*land);
        // Land digits and office digits together must make the four-digit office number.
        if (lf > 4 || 4 - lf > landNummer.size()) return {wert, kUngueltig};
        // The Land supplies the digits that the office number lacks: "181/815/08155@91" has three
        // office digits, so "9" and "181" give "9181".
        const std::string prefix = landNummer.substr(0, 4 - lf) + matcher.group(1);
        // The shared digit must agree: "281/815/08155@91" would give "9281", whose first two
        // digits are not "91".
        if (prefix.size() < 2 || prefix.compare(0, 2, landText) != 0) return {wert, kUngueltig};
        // Continues the example to "9181" + "0" + "815" + "0815" + "5". Office and check digit are
        // not tested here.
        return {prefix + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4), ""};
    } catch (const std::runtime_error&) {
        return {wert, kUngueltig};
    }
}

Konvertierung SteuernummerVerifier::convertToDisplay(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    // Besides refusing invalid numbers, this guarantees the thirteen digits that the positions
    // below rely on.
    if (verify(wert, defdaten) != 0) return {wert, "Konvertiere nur gültige Steuernummmern."};
    const std::string land = wert.substr(0, 2);
    const IFormatierung& format = defdaten->getFormatierung(static_cast<std::int32_t>(*readNumber(land)));
    // The cap at 4 keeps 4 - lf from wrapping below zero; with three office digits, positions 1 to
    // 3 are shown.
    const std::size_t lf = std::min<std::size_t>(laenge(format.getLaengeFinanzamt()), 4);
    const std::size_t l1 = laenge(format.getLaengeTeil1());
    const std::size_t l2 = laenge(format.getLaengeTeil2());
    // Whatever follows the two blocks is appended as the last part; with blocks of 3 and 4 digits
    // that is the check digit alone.
    return {format.getTextVorFinanzamt() + wert.substr(4 - lf, lf) + format.getTextNachFinanzamt() +
                teil(wert, kTeil1Start, l1) + format.getTextNachTeil1() + teil(wert, kTeil1Start + l1, l2) +
                format.getTextNachTeil2() + teil(wert, kTeil1Start + l1 + l2) + "@" + land,
            ""};
}

const SteuernummerVerifier& steuernummerVerifier() {
    // A function-local static is initialised once even when threads race, and all callers share
    // its pattern cache.
    static const SteuernummerVerifier kVerifier;
    return kVerifier;
}

std::int32_t BundessteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    static const Pattern kForm("91160[0-9]{8}");
    // The office flag is passed as true, so 9116 is not looked up among the host's offices.
    return steuernummerVerifier().pruefeKern(wert, defdaten, kForm, true) == 0 ? 0 : 301;
}

}  // namespace vindelrules_39_0
