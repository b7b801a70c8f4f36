/*
 * Holds the fixed table of predefined field types and finds the verifier for a type name by binary
 * search. The table stores function pointers instead of objects, so it is complete at compile time
 * and a verifier is built only when its function is first called. Its order by name is a
 * precondition of the search and is checked by the compiler.
 */
#include "vindelrules/verifiers/FeldtypRegistry.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "vindelrules/verifiers/bank/BICVerifier.h"
#include "vindelrules/verifiers/bank/IBANVerifier.h"
#include "vindelrules/verifiers/ewaz/EWAzVerifier.h"
#include "vindelrules/verifiers/identifiers/FormKennungen.h"
#include "vindelrules/verifiers/identifiers/PruefzifferKennungen.h"
#include "vindelrules/verifiers/steuernummer/SteuernummerVerifier.h"
#include "vindelrules/verifiers/vatid/UStIdNrVerifier.h"

namespace vindelrules_39_0 {

namespace {

// Each verifier class gets its own instantiation and thus its own static object, whose
// initialisation C++ guards against concurrent first calls.
template <class Verifier>
const IFeldtypVordefiniert& einzig() {
    static const Verifier kVerifier;
    return kVerifier;
}

// Passes on the object of steuernummerVerifier, so no second instance is created here.
const IFeldtypVordefiniert& steuernummer() {
    return steuernummerVerifier();
}

// New rows must keep byte order, where capitals sort before small letters: "EMail" stands before
// "EinheitswertAktenzeichen", and "deutscheUStIdNr" comes last. The array size has to grow with
// them.
constexpr std::array<FeldtypEintrag, 17> kFeldtypen = {{
    {"BIC", "ungueltigeBIC", false, &einzig<BICVerifier>},
    {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", true, &einzig<BundesfinanzamtsnummerVerifier>},
    {"Bundessteuernummer", "ungueltigeBundessteuernummer", true, &einzig<BundessteuernummerVerifier>},
    {"DATUM_MMJJ", "ungueltigesDatumMMJJ", false, &einzig<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ", false, &einzig<DatumTTMMJJVerifier>},
    {"EMail", "ungueltigeEmail", false, &einzig<EMailVerifier>},
    {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", true, &einzig<EWAzVerifier>},
    {"FAMKASchluessel", "ungueltigerFAMKASchluessel", false, &einzig<FAMKASchluesselVerifier>},
    {"FAMKASchluesselNurNumerischerTeil", "ungueltigerFAMKASchluesselNurNumerischerTeil", false,
     &einzig<FAMKASchluesselNumerischVerifier>},
    {"IBAN", "ungueltigeIBAN", false, &einzig<IBANVerifier>},
    {"IDNr", "ungueltigeIDNummer", false, &einzig<IdNrVerifier>},
    {"Laenderkuerzel", "ungueltigesLaenderkuerzel", true, &einzig<LaenderkuerzelVerifier>},
    {"Registrierungsnummer", "ungueltigeRegistrierungsnummer", false, &einzig<RegistrierungsnummerVerifier>},
    {"Steuernummer", "ungueltigeSteuernummer", true, &steuernummer},
    {"UStIdNr", "ungueltigeUStIDNr", false, &einzig<UStIdNrVerifier>},
    {"Verfahrenskennung", "ungueltigeVerfahrenskennung", false, &einzig<VerfahrenskennungVerifier>},
    {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr", false, &einzig<DeutscheUStIdNrVerifier>},
}};
// Also catches a size larger than the number of rows, since the empty names left at the end would
// break the order.
static_assert(std::ranges::is_sorted(kFeldtypen, {}, &FeldtypEintrag::name));

}  // namespace

std::span<const FeldtypEintrag> vordefinierteFeldtypen() {
    return kFeldtypen;
}

const IFeldtypVordefiniert& verifierForType(std::string_view typName) {
    const auto it = std::ranges::lower_bound(kFeldtypen, typName, {}, &FeldtypEintrag::name);
    // lower_bound gives the first name not less than the one sought, which need not be equal:
    // "DATUM" lands on "DATUM_MMJJ" and must be refused.
    if (it == kFeldtypen.end() || it->name != typName) throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    return it->verifier();
}

}  // namespace vindelrules_39_0
