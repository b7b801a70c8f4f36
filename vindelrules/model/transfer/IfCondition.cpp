/*
 * Evaluates a condition by reading both texts as exact numbers and applying the chosen relation.
 */
#include "vindelrules/model/transfer/IfCondition.h"

#include "vindelrules/core/values/RationalNumber.h"

namespace vindelrules_39_0 {

bool IfCondition::isSatisfiedBy(const std::string& wert) const {
    // Leaving early means that neither text is parsed for IMMER or an unknown number, and that the
    // default branch below can only be UNGLEICH.
    if (art_ < GROESSER || art_ > UNGLEICH) return true;
    const RationalNumber links(wert);
    const RationalNumber rechts(bedingung_);
    switch (art_) {
        case GROESSER:
            return links > rechts;
        case GROESSER_GLEICH:
            return links >= rechts;
        case KLEINER:
            return links < rechts;
        case KLEINER_GLEICH:
            return links <= rechts;
        case GLEICH:
            return links == rechts;
        default:
            return links != rechts;
    }
}

}  // namespace vindelrules_39_0
