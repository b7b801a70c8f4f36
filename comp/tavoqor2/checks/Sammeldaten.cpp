/*
 * Checks that the blocks of a collective submission agree with each other. The check takes the
 * first block as reference and hands it with each further block to a named sequence, which runs
 * its single comparisons in order. Result codes are merged at both levels, and either loop ends as
 * soon as the merged code is no success code.
 */
#include "comp/tavoqor2/checks/Sammeldaten.h"

#include <typeinfo>

#include "comp/tavoqor2/data/Empfaenger.h"
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/NutzdatenListe.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "host/api/IHostDefinitionen.h"
#include "util/Convert.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

// Throws std::bad_cast when the recipient does not start with two digits' worth of number.
std::string bundeslandOf(const ProcessingContext& context, const Empfaenger& empfaenger) {
    // For a tax office with the text 9203 the first two digits give 92, and the host's text for
    // state 92 is returned.
    if (!empfaenger.istFinanzamt()) return empfaenger.text;
    return context.getHostDefinitionen().getLandText(util::toInt(empfaenger.landesnummer()));
}

}  // namespace

std::int32_t NutzdatenComparisons::compare(const ProcessingContext& context, const QORDaten& first,
                                           const QORDaten& other) {
    hostLog(iface::LOG_DETAIL, "Beginne " + name_);
    std::int32_t resultCode = code::OK;
    // A sequence without children answers OK.
    for (const auto& comparison : children()) {
        resultCode = combineResultCodes(resultCode, comparison->compare(context, first, other));
        if (!isSuccessCode(resultCode)) break;
    }
    hostLog(iface::LOG_DETAIL, "Beende " + name_ + ", Ergebnis: " + util::toString(resultCode));
    return resultCode;
}

std::int32_t CheckSammeldaten::process(iface::IVorgang& vorgang, const ProcessingContext& context,
                                       ProcessingResult& /*result*/) {
    const QORNutzdatenListe* liste = ownNutzdatenListe(vorgang);
    if (liste == nullptr) return code::INKONSISTENTER_ZUSTAND;
    // Keeps the access to the first block below within the list.
    if (liste->size() == 0) return code::INTERNER_FEHLER;

    hostLog(iface::LOG_DETAIL, "Beginne Sammeldaten-Checks");
    std::int32_t resultCode = code::OK;
    const QORDaten& first = liste->at(0);
    // Starts at 1 because block 0 is the reference: three blocks give the pairs 0-1 and 0-2, and a
    // single block gives none and answers OK.
    for (std::int32_t i = 1; i < liste->size(); ++i) {
        resultCode = combineResultCodes(resultCode, comparisons_->compare(context, first, liste->at(i)));
        if (!isSuccessCode(resultCode)) break;
    }
    hostLog(iface::LOG_DETAIL, "Beende Sammeldaten-Checks, Rueckgabe: " + util::toString(resultCode));
    return resultCode;
}

std::int32_t CompareContent::compare(const ProcessingContext& /*context*/, const QORDaten& first,
                                     const QORDaten& other) {
    // The getter is a pointer to a member function, so one class serves any header text of the
    // block; both results are references into the blocks, not copies.
    const std::string& firstValue = (first.*getter_)();
    const std::string& otherValue = (other.*getter_)();
    if (firstValue == otherValue) return code::OK;
    hostLog(iface::LOG_ERROR, "Die angegebenen Werte \"" + firstValue + "\" und: \"" + otherValue + "\" in " +
                                  feldName_ + " sind nicht einheitlich");
    return code_;
}

std::int32_t CompareBundesland::compare(const ProcessingContext& context, const QORDaten& first,
                                        const QORDaten& other) {
    const Empfaenger firstEmpfaenger = empfaengerOf(first);
    const Empfaenger otherEmpfaenger = empfaengerOf(other);
    std::string firstLand;
    std::string otherLand;
    // Both lookups share one try block, so a bad number in either recipient ends the comparison;
    // other exceptions pass on to the caller.
    try {
        firstLand = bundeslandOf(context, firstEmpfaenger);
        otherLand = bundeslandOf(context, otherEmpfaenger);
    } catch (const std::bad_cast&) {
        hostLog(iface::LOG_ERROR, "Ein angegebender Empfaenger ist nicht numerisch (" + firstEmpfaenger.text +
                                      "\" oder: \"" + otherEmpfaenger.text + ")");
        return code::OK;
    }
    // The state texts are compared, not the numbers, so two different state numbers agree when the
    // host gives the same text for both.
    if (firstLand == otherLand) return code::OK;
    hostLog(iface::LOG_ERROR, "Die angegebenen Werte \"" + firstEmpfaenger.text + "\" und: \"" + otherEmpfaenger.text +
                                  "\" im Empfaenger gehoeren nicht zum selben Bundesland");
    return code_;
}

}  // namespace tavo::qor2
