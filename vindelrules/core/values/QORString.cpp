/*
 * Holds one shared empty text each for null and invalid, built once on first call.
 */
#include "vindelrules/core/values/QORString.h"

namespace vindelrules_39_0 {

const QORString& QORString::nullWert() {
    static const QORString wert("", true, false);
    return wert;
}

const QORString& QORString::ungueltig() {
    static const QORString wert("", false, true);
    return wert;
}

}  // namespace vindelrules_39_0
