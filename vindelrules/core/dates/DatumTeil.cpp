/*
 * Maps the letters J, M and T to the shared date-part constants, whose own letters are the
 * pattern's y, M and d.
 */
#include "vindelrules/core/dates/DatumTeil.h"

#include <stdexcept>

namespace vindelrules_39_0 {

const DatumTeil& DatumTeil::fuerBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return JAHR;
        case 'M':
            return MONAT;
        case 'T':
            return TAG;
        default:
            throw std::runtime_error("Unerlaubte Eingabe " + std::string(1, buchstabe));
    }
}

}  // namespace vindelrules_39_0
