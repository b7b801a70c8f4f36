/*
 * Expands the text between dollar signs in a rule's message, drawing on the loop state, the run
 * context and the meta data. ersetzePlatzhalter cuts the message into pieces and hands the
 * enclosed ones to loesePlatzhalterAuf, which answers two fixed names itself and passes other
 * texts that start with "#" to loeseIndexPlatzhalterAuf and the rest to loeseFeldPlatzhalterAuf.
 * The helpers rely on the order of the loop state: element 0 is the number, and the indices follow
 * it. Logic errors raised while an index or field placeholder is resolved leave as
 * std::runtime_error.
 */
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/MainValidatorController.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/meta/MetaAccessors.h"
#include "vindelrules/core/pattern/Pattern.h"
#include "vindelrules/core/pattern/PatternMatcher.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaFeld.h"

// The placeholders of rule messages. A placeholder that names what the loop state or the tables do not hold
// raises std::runtime_error, which the rule reports as its evaluation error.
namespace vindelrules_39_0 {

namespace {

constexpr char kIndexPrefix[] = "index(";
constexpr char kWertSuffix[] = ".Wert";
constexpr char kSchluessel[] = "->";

bool beginntMit(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool endetMit(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// The whole text as a decimal integer with an optional sign; nothing for any other text. More digits than
/// any loop has levels read as the largest number, which names no level either.
std::optional<std::int64_t> alsGanzzahl(const std::string& text) {
    const std::size_t vorzeichen = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::string ziffern = text.substr(vorzeichen);
    if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // The sign is lost here too: "-1234567890" also reads as the largest number, which the
    // caller's range test turns away.
    if (ziffern.size() > 9) return std::numeric_limits<std::int64_t>::max();
    return std::stoll(text);
}

// Because it is marked as never returning, functions with a result may end in a call to it without
// a return statement.
[[noreturn]] void fehlerhafterPlatzhalter(const std::string& platzhalter, const std::string& grund) {
    throw std::runtime_error("Platzhalter '" + platzhalter + "' ist nicht aufloesbar: " + grund);
}

/// Element `stufe` of the loop state.
std::int32_t stufeDes(const IterationState& zustand, std::size_t stufe, const std::string& platzhalter) {
    if (stufe >= zustand.indices().size()) {
        fehlerhafterPlatzhalter(platzhalter, "der Schleifenzustand hat keine Ebene " + std::to_string(stufe));
    }
    return zustand.indices()[stufe];
}

/// "#<digits>+<k>" or "#<digits>-<k>": an offset from the loop's last index.
const Pattern& versatzMuster() {
    // Built on the first call and shared by later ones, so the pattern is not compiled again for
    // each message.
    static const Pattern muster("#\\d+[+-]\\d+");
    return muster;
}

RtIdentifierTemplate templateAus(const std::string& text, const std::string& platzhalter) {
    if (text.find('@') == std::string::npos) fehlerhafterPlatzhalter(platzhalter, "kein '@' im Feldbezug");
    // A rule body reports only runtime errors; a bad number in the text raises a bad cast.
    try {
        return RtIdentifierTemplate::parse(text);
    } catch (const std::exception& e) {
        fehlerhafterPlatzhalter(platzhalter, e.what());
    }
}

}  // namespace

std::string MainValidatorController::ersetzePlatzhalter(const IterationState& zustand, const std::string& meldung,
                                                        const RtInternalIdentifier* fehlerFeld) const {
    if (meldung.find('$') == std::string::npos) return meldung;
    std::string ergebnis;
    std::size_t anfang = 0;
    bool platzhalter = false;
    while (true) {
        // Pieces alternate between plain text and placeholder, beginning with plain text: "Zeile
        // $#0$ fehlt" splits into "Zeile ", "#0" and " fehlt". Inserted text is not scanned again,
        // so a dollar sign inside a value stays as it is. After an unpaired dollar sign the whole
        // rest of the message counts as a placeholder.
        const std::size_t ende = meldung.find('$', anfang);
        const std::string teil = meldung.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        ergebnis += platzhalter ? loesePlatzhalterAuf(zustand, teil, fehlerFeld) : teil;
        if (ende == std::string::npos) break;
        anfang = ende + 1;
        platzhalter = !platzhalter;
    }
    return ergebnis;
}

std::string MainValidatorController::loesePlatzhalterAuf(const IterationState& zustand, const std::string& platzhalter,
                                                         const RtInternalIdentifier* fehlerFeld) const {
    // "$$" encloses nothing and stands for one dollar sign. Blanks alone do not count as empty:
    // they are trimmed to nothing below and then fail for want of an '@'.
    if (platzhalter.empty()) return "$";
    const std::size_t von = platzhalter.find_first_not_of(' ');
    const std::string t =
        von == std::string::npos ? "" : platzhalter.substr(von, platzhalter.find_last_not_of(' ') - von + 1);

    if (t == "#LfdNr.AnlageNBez") {
        // Element 1 is the first index, since the number comes before it; values other than 1 and
        // 2 raise the error below.
        const std::int32_t person = stufeDes(zustand, 1, t);
        if (person == 1) return "steuerpflichtige Person/Ehemann/Person A";
        if (person == 2) return "Ehefrau/Person B";
        fehlerhafterPlatzhalter(t, "keine Bezeichnung fuer die Person " + std::to_string(person));
    }
    // Each form instance numbers its own USBs: the reported field's instance tells which one is meant.
    if (t == "#Usb") return getKontext().usbText(stufeDes(zustand, 0, t), fehlerFeld);
    // The meta data refuses a field it does not know with std::invalid_argument, and a level beyond the loop
    // state is std::out_of_range; a rule body catches neither.
    try {
        if (beginntMit(t, "#")) return loeseIndexPlatzhalterAuf(zustand, t);
        return loeseFeldPlatzhalterAuf(zustand, t);
    } catch (const std::logic_error& e) {
        // Both exception types derive from std::logic_error. The std::runtime_error of a nested
        // fehlerhafterPlatzhalter does not, so it passes through with its first reason unchanged.
        fehlerhafterPlatzhalter(t, e.what());
    }
}

std::string MainValidatorController::loeseIndexPlatzhalterAuf(const IterationState& zustand,
                                                              const std::string& t) const {
    if (PatternMatcher(versatzMuster(), t).matches()) {
        // The digits before the sign must be there but are not used: with 3 as the last index,
        // "#0+1" and "#7+1" both give 4.
        const std::size_t zeichen = t.find_first_of("+-");
        // Eighteen digits fit into 64 bits, so neither the conversion nor the sum with a 32-bit
        // index can overflow; further digits are cut off.
        const std::int64_t versatz = std::stoll(t.substr(zeichen + 1).substr(0, 18));
        if (zustand.indices().empty()) fehlerhafterPlatzhalter(t, "der Schleifenzustand ist leer");
        const std::int64_t letzter = zustand.indices().back();
        const std::int64_t zeile = t[zeichen] == '-' ? letzter - versatz : letzter + versatz;
        // Results below zero are shown as 0: with 3 as the last index, "#0-5" comes to -2 and
        // prints "0".
        return zeile < 0 ? "0" : std::to_string(zeile);
    }
    const std::string u = t.substr(1);
    if (const std::optional<std::int64_t> n = alsGanzzahl(u)) {
        // "#-1" is the number level, "#0" the first index; anything outside the state names no level.
        const bool innerhalb = *n >= -1 && *n < static_cast<std::int64_t>(zustand.indices().size());
        // With the state {0, 3, 7}, "#1" reads element 2 and gives 7, while "#2" maps to position
        // 3, which stufeDes refuses. One is added only after the range test, because adding it to
        // the largest number from alsGanzzahl would overflow.
        const std::size_t stufe = innerhalb ? static_cast<std::size_t>(*n + 1) : zustand.indices().size();
        return std::to_string(stufeDes(zustand, stufe, t));
    }
    const RtInternalIdentifier id =
        getKontext().resolve(IterationVariable(templateAus(u, t), zustand).currentIdentifier());
    if (id.getIndices().empty()) fehlerhafterPlatzhalter(t, "der Feldbezug hat keinen Index");
    const std::int32_t letzter = id.getIndices().back();
    return letzter == INDEX_UNRESOLVED ? "?" : std::to_string(letzter);
}

std::string MainValidatorController::loeseFeldPlatzhalterAuf(const IterationState& zustand,
                                                             const std::string& t) const {
    const CheckContext& kontext = getKontext();
    const bool alsIndex = beginntMit(t, kIndexPrefix);
    const bool alsWert = endetMit(t, kWertSuffix);
    std::string bezug = t;
    if (alsIndex) {
        // sizeof also counts the terminating zero, hence the 1 taken off here and at the other two
        // constants.
        const std::size_t anfang = sizeof(kIndexPrefix) - 1;
        const std::size_t klammer = t.find(')', anfang);
        if (klammer == std::string::npos) fehlerhafterPlatzhalter(t, "')' fehlt");
        bezug = t.substr(anfang, klammer - anfang);
    } else if (alsWert) {
        bezug = t.substr(0, t.size() - (sizeof(kWertSuffix) - 1));
    }

    if (alsIndex) {
        // The text carried by the loop state takes precedence; the stored data are read only when
        // it is empty.
        std::string wert = zustand.text();
        if (wert.empty()) {
            const std::size_t stufen = meta().getMaxIndicesFeldname(bezug).size();
            // The state needs one element more than the field has levels, for the number in front.
            // Refusing zero levels also keeps back() below from touching an empty list.
            if (stufen == 0 || zustand.indices().size() < stufen + 1) {
                fehlerhafterPlatzhalter(t, "der Schleifenzustand hat zu wenige Ebenen");
            }
            const auto erste = zustand.indices().begin() + 1;
            Indices indices(erste, erste + static_cast<std::ptrdiff_t>(stufen));
            // The last level is fixed at 1 whatever the loop says: for a field with two levels,
            // the state {0, 3, 7} reads the instance {3, 1}.
            indices.back() = 1;
            wert = kontext.getWert(RtInternalIdentifier(bezug, std::move(indices), NUMBER_NONE));
        }
        if (wert.empty()) return "";
        if (alsWert) {
            try {
                return meta().getMetaFeld(bezug).konvertiere(wert, &modus().getDarstellungsInformation(), true,
                                                             modus().getDefdatenSteuernummer());
            } catch (const FormalUngueltigException&) {
                // A value that its format cannot convert leaves the placeholder empty instead of
                // failing the rule.
                return "";
            }
        }
        // Without ".Wert" the text after "->" selects what is looked up for the value; with
        // neither of them the result is empty.
        const std::size_t pfeil = t.find(kSchluessel);
        if (pfeil == std::string::npos) return "";
        return getEnumerationsWert(meta(), bezug, t.substr(pfeil + sizeof(kSchluessel) - 1), wert);
    }

    const RtInternalIdentifier id = IterationVariable(templateAus(bezug, t), zustand).currentIdentifier();
    if (alsWert) {
        // ".Wert" is tested before "->", so it decides when both occur. A field without a raw
        // value shows its format's example instead.
        const std::string& roh = kontext.getRohwert(id);
        if (!roh.empty()) return roh;
        const IFormatDefinition* format = meta().getFormatDefinition(id.getName());
        return format == nullptr ? "" : format->getFormatBeispiel(modus().getDarstellungsInformation(), &meta());
    }
    // Only ".Wert" is cut from the reference, so the template was parsed with its "->" part still
    // in it.
    if (t.find(kSchluessel) != std::string::npos) return kontext.getWert(id);

    RtExternalIdentifier feld = kontext.toExternal(id);
    if (!getKennungsModus()) feld.setNumber(id.getNumber());
    if (kontext.getDaten() == nullptr) fehlerhafterPlatzhalter(t, "kein Datensatz");
    // These dollar signs reach the finished message, because ersetzePlatzhalter does not scan
    // inserted text again.
    return "$" + kontext.getDaten()->toString(feld) + "$";
}

}  // namespace vindelrules_39_0
