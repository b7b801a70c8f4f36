/*
 * Folds one value at a time into a sum, minimum or maximum, and tells from the field's format
 * whether a missing value could lower a sum.
 */
#include "vindelrules/core/controller/Combiner.h"

#include <boost/any.hpp>

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/formats/FormatDefinitionZahl.h"

namespace vindelrules_39_0::BedingungsOperatorHelper {

QORRationalNumber SummeCombiner::kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                            bool) const {
    return bisher + wert;
}

bool SummeCombiner::fehlenderWertKannVerringern(const IFormatDefinition* format) const {
    // A null format fails the cast too, so the dereference below is reached only with a number
    // format.
    if (dynamic_cast<const FormatDefinitionZahl*>(format) == nullptr) return true;
    // The pointer form of any_cast gives null for another type instead of throwing; an entry that
    // is not a bool counts as no sign.
    const bool* vorzeichen = boost::any_cast<bool>(&format->getWert(KEY_Vorzeichen));
    return vorzeichen != nullptr && *vorzeichen;
}

QORRationalNumber MinWertCombiner::kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                              bool erster) const {
    // The starting 0 must not take part: 5 and 8 would otherwise give 0.
    return erster ? wert : bisher.min(wert);
}

QORRationalNumber MaxWertCombiner::kombiniere(const QORRationalNumber& bisher, const QORRationalNumber& wert,
                                              bool erster) const {
    // Likewise for negative values: -5 and -2 would otherwise give 0.
    return erster ? wert : bisher.max(wert);
}

}  // namespace vindelrules_39_0::BedingungsOperatorHelper
