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
    if (prefix == "DE") {
        if (nummer.size() != 9) return 902;
    } else if (nummer.size() <= 4) {
        return 903;
    } else if (nummer.size() >= 13) {
        return 904;
    }
    // Only Dutch numbers of the new form may carry "+" and "*".
    if (prefix != "NL" && !passt(kOhneSonderzeichen, wert)) return 905;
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
