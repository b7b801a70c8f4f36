#include "vindelrules/verifiers/vatid/UStIdNrVerifier.h"

#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/verifiers/common/Muster.h"
#include "vindelrules/verifiers/vatid/UstIdNrValidators.h"

namespace vindelrules_39_0 {

std::int32_t UStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
    static const Pattern kOhneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*");
    if (!passt(kForm, wert)) return 901;

    // The form admits ASCII only, so from here bytes are characters.
    const std::string prefix = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    // Romanian numbers are the only ones that may be shorter than five characters; they have at least two.
    const std::size_t mindestLaenge = prefix == "RO" ? 2 : 5;
    if (prefix == "DE") {
        if (nummer.size() != 9) return 902;
    } else if (nummer.size() < mindestLaenge) {
        return 903;
    } else if (nummer.size() >= 13) {
        return 904;
    }
    // Dutch numbers of the new form may carry "+" and "*" before their "B"; an old Irish number may carry one
    // of them in place of the letter at position 1. No other number may carry them.
    const bool irischeAlteForm = prefix == "IE" && nummer.size() == 8 && (nummer[1] == '+' || nummer[1] == '*');
    const std::string ohneErlaubteZeichen = irischeAlteForm ? prefix + nummer[0] + nummer.substr(2) : wert;
    if (prefix != "NL" && !passt(kOhneSonderzeichen, ohneErlaubteZeichen)) return 905;
    const IUstIdNrValidator* validator = findUstIdNrValidator(prefix);
    return validator != nullptr && validator->validate(nummer) ? 0 : 905;
}

std::int32_t DeutscheUStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern kForm("[1-9]{1}[0-9]{8}");
    if (utf8Length(wert) != 9) return 1101;
    if (!passt(kForm, wert)) return 1102;
    return findUstIdNrValidator("DE")->validate(wert) ? 0 : 1103;
}

}  // namespace vindelrules_39_0
