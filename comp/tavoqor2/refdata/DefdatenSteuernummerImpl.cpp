/*
 * Answers the rule runtime's tax-number questions by asking the host and copying each answer into
 * a mutable member, which the const methods return by reference. The next question of the same
 * kind overwrites that member, so a caller who compares two states must copy the first answer.
 */
#include "comp/tavoqor2/refdata/DefdatenSteuernummerImpl.h"

#include <memory>

#include "util/Convert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

const vr::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(std::int32_t land) const {
    // The host's answer is freed on return, so its fields are copied out. If the host throws here,
    // the earlier copy is still complete.
    const std::unique_ptr<plugin2::iface::IFormatierung> antwort = host_.getFormatierung(land);
    formatierung_.laengeTeil1 = antwort->getLaengeTeil1();
    formatierung_.laengeFinanzamt = antwort->getLaengeFinanzamt();
    formatierung_.laengeReserviert = antwort->getLaengeReserviert();
    formatierung_.laengeTeil2 = antwort->getLaengeTeil2();
    formatierung_.textVorFinanzamt = antwort->getTextVorFinanzamt();
    formatierung_.textNachFinanzamt = antwort->getTextNachFinanzamt();
    formatierung_.textNachTeil1 = antwort->getTextNachTeil1();
    formatierung_.textNachTeil2 = antwort->getTextNachTeil2();
    return formatierung_;
}

const vr::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    std::int32_t land, std::int32_t finanzamt, std::int32_t bezirk) const {
    const std::unique_ptr<plugin2::iface::IPruefziffernverfahren> antwort =
        host_.getPruefziffernverfahren(land, finanzamt, bezirk);
    verfahren_.name = antwort->getName();
    verfahren_.faktoren = antwort->getFaktoren();
    verfahren_.summanden = antwort->getSummanden();
    return verfahren_;
}

const vr::IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(std::int32_t finanzamt) const {
    // The host fills five texts; the second is not part of the runtime's address. A host that fails leaves
    // its texts unspecified, so no text of an earlier office may survive into this answer.
    adresse_ = FinanzamtAdresseImpl();
    std::string verworfen;
    // Host texts A, B, C, D, E arrive as text1 C, text2 D, text3 E and text4 A; B is discarded.
    host_.getFinanzamtAdresse(util::toString(finanzamt), adresse_.text4, verworfen, adresse_.text1, adresse_.text2,
                              adresse_.text3, 0);
    return adresse_;
}

const std::vector<vr::Ausschlussmuster>& DefdatenSteuernummerImpl::getAusschlussmuster(std::int32_t land) const {
    // Replaces the whole list, so references to its former elements must not be kept.
    ausschlussmuster_ = host_.getAusschlussmuster(land);
    return ausschlussmuster_;
}

}  // namespace tavo::qor2
