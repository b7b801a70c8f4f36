/*
 * Checks and converts values of one predefined field type, whose name is fixed at construction.
 * checkField decides from the context whether a value is accepted unseen, first brought into
 * internal form or verified directly, and ends in checkValue, which asks the registry's verifier.
 * errorKeyFor turns a verifier code into the key of its error message.
 */
#include "vindelrules/verifiers/PredefinedTypeTable.h"

#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/verifiers/FeldtypRegistry.h"

namespace vindelrules_39_0 {

namespace {

/// A test identification number is excused, not an error, and has a key of its own.
constexpr std::int32_t kTestIdNummer = 705;

}  // namespace

// The name is not checked here. An unknown one shows up later, as a std::runtime_error from the
// registry or from errorKeyFor.
PredefinedTypeTable::PredefinedTypeTable(std::string typName) : typName_(std::move(typName)) {
    for (const FeldtypEintrag& eintrag : vordefinierteFeldtypen()) {
        fehlerKeys_.emplace(eintrag.name, eintrag.fehlerKey);
        if (eintrag.konvertierbar) konvertierbar_.emplace(eintrag.name);
    }
}

bool PredefinedTypeTable::istSteuernummerTyp() const {
    return typName_ == "Steuernummer" || typName_ == "Bundessteuernummer";
}

PredefinedTypeResult PredefinedTypeTable::checkField(FormatCheckContext& kontext) const {
    const IDefdatenSteuernummer* defdaten = kontext.defdaten;
    // Looked up before the shortcut below, so an unknown type throws in that mode too.
    const IFeldtypVordefiniert& verifier = verifierForType(typName_);
    // Pre-filled returns carry values of the convertible types in forms that the verifiers do not know.
    if (kontext.lomp && konvertierbar_.contains(typName_)) {
        return PredefinedTypeResult::ausFormalErgebnis(0);
    }
    // A copy, because the internal form may replace it while the context keeps the value as
    // entered.
    std::string wert = kontext.wert;
    if (istSteuernummerTyp() && kontext.darstellung != nullptr && kontext.darstellung->konvertiereSteuernummer()) {
        const auto [intern, meldung] = verifier.convertToInternal(wert, defdaten);
        // A non-empty message means that the conversion failed. It is reported at once under the
        // type's key, and the verifier is not asked about a value it could not convert.
        if (!isNullOrEmpty(meldung)) {
            const char* key = typName_ == "Steuernummer" ? "ungueltigeSteuernummer" : "ungueltigeBundessteuernummer";
            return PredefinedTypeResult::ausFormalErgebnis(reportFormatErrorForField(key, meldung, kontext));
        }
        wert = intern;
    }
    return checkValue(wert, defdaten);
}

PredefinedTypeResult PredefinedTypeTable::checkValue(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const {
    return PredefinedTypeResult::ausVerifier(verifierForType(typName_).verify(wert, defdaten));
}

std::string PredefinedTypeTable::errorKeyFor(std::int32_t code) const {
    // Tested before the type's own key, since this code has a separate key whatever the type name
    // is.
    if (code == kTestIdNummer) return "testIDNummer";
    const auto it = fehlerKeys_.find(typName_);
    if (it == fehlerKeys_.end()) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    return it->second;
}

Konvertierung PredefinedTypeTable::convert(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                                           const IDefdatenSteuernummer* defdaten) const {
    // An empty value counts as a failed conversion: it comes back unchanged with a message.
    if (wert.empty()) return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    if (istSteuernummerTyp() && darstellung.konvertiereSteuernummer()) {
        const IFeldtypVordefiniert& verifier = verifierForType(typName_);
        return zurDarstellung ? verifier.convertToDisplay(wert, defdaten) : verifier.convertToInternal(wert, defdaten);
    }
    // The empty message marks success, so types other than the two tax number types pass through
    // unchanged, as do tax numbers when the display settings ask for no conversion.
    return {wert, ""};
}

}  // namespace vindelrules_39_0
