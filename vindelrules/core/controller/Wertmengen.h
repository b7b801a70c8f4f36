#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/values/QORRationalNumber.h"
#include "vindelrules/core/values/QORString.h"

namespace vindelrules_39_0 {

/// The fields or groups that a built-in reads, in the order in which it reads them.
using Templates = std::vector<RtIdentifierTemplate>;

/// For `anzahlGruppenMitWert`: each group template with the field templates read inside its instances.
using GruppenFelder = std::map<RtIdentifierTemplate, Templates>;

/// Orders numbers by their exact value. A number whose held value is invalid has no place among the others;
/// it sorts before every valid one, and all invalid numbers count as one, so that the order stays strict.
struct ZahlNachWert {
    bool operator()(const QORRationalNumber& a, const QORRationalNumber& b) const {
        if (a.isInvalid() || b.isInvalid()) return a.isInvalid() && !b.isInvalid();
        return a < b;
    }
};

/// A list of allowed or collected numbers, by value; the flags of equal values are those of the first entered.
using ZahlenMenge = std::set<QORRationalNumber, ZahlNachWert>;
/// A list of allowed values given as `QORString`, by text.
using QORStringMenge = std::set<QORString>;
/// A list of allowed or collected texts, byte by byte.
using TextMenge = std::set<std::string>;

}  // namespace vindelrules_39_0
