#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/utility/IdentifierListen.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// Field values that callers hand to the meta model: their sum in a field's notation and their check
// against the model.

/// The sum of the values that are neither empty nor "null", in the field's notation: its "DezimalTrenner"
/// as the separator, four decimal places rounded half away from zero, then trailing zeros removed down to
/// its "Nachkommastellen". So 1,5 and 2,25 give 3,75 for two places, 1 and 2 give 3 for none, and no value
/// gives 0 or 0,00. A value is read leniently, as RationalNumber reads text.
/// Throws boost::bad_any_cast when the field lacks either key.
std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte);

/// The text without the "0"s at its end that stand more than `mindestens` places after its decimal mark
/// (the first ".", else the first ","), and without a mark left at the end. A text without mark is returned
/// unchanged: 12,3400 with 0 gives 12,34, 12,0000 gives 12, and with 2 it gives 12,00.
std::string trimTrailingZeros(const std::string& text, std::int32_t mindestens);

/// Throws std::runtime_error "Anzahl der Indizes fuer Feld <name> muss <n> sein." unless the identifier has
/// n indices: 2 when the data type's field names are unique, else the number of "/" in its name.
void checkIndexCount(const RtInternalIdentifier& identifier, bool eindeutigeNamen);

/// Checks one value of a field: the field must be known ("Feld <name> unbekannt."), the identifier must
/// have the right index count (`checkIndexCount`), and the value must pass the field's own check, whose
/// std::runtime_error passes through.
void checkFieldValue(const RtInternalIdentifier& identifier, const IMetaDatenartVZApp& meta, const std::string& wert);

/// `checkFieldValue` of every entry in key order; a blank value raises std::runtime_error naming the field.
/// The first failing entry ends the check.
void checkFieldValues(const InterneWerte& werte, const IMetaDatenartVZApp& meta);

}  // namespace vindelrules_39_0
