#pragma once

#include <boost/any.hpp>
#include <vector>

#include "vindelrules/model/transfer/IMetaZuordnung.h"

namespace vindelrules_39_0 {

class IMetaDataValidierung;
class IMetaDatenartVZApp;
class IZuordnungsDefinition;

// The keyed functions of a data type that carry values between data types. Each checks the count and the
// types of its parameters first and throws std::runtime_error with a German text for the first wrong one;
// a null pointer counts as a parameter of the wrong type. The answers belong to the caller.
//
// A map of values is a std::map<const IIdentifier*, std::string> (IdentifierWerte); data sets, sinks and
// maps are passed as pointers that the call borrows.

/// "ZuordnungEinfuelldaten" (source values, target values; both maps by value): per rule of the definition
/// that names a source field, the group of its assignments, when it makes any.
ZuordnungsGruppen zuordnungEinfuelldaten(const IMetaDatenartVZApp& quelle, const IZuordnungsDefinition& definition,
                                         const std::vector<boost::any>& parameter);

/// "ZuordnungBenoetigteZielFelder" (IDaten*, IErgebnis*, optionally const ILogger*): the target fields of the
/// rules that name a field of the data set, as IdentifierSet owned by the definition; an
/// empty set when the data set has errors, which reach the sink; the empty value when no rule names one of
/// its fields.
boost::any zuordnungBenoetigteZielFelder(const IMetaDatenartVZApp& quelle, const IZuordnungsDefinition& definition,
                                         const std::vector<boost::any>& parameter);

/// "EinfuelldatenAusVorjahr" (IDaten*, IdentifierWerte*, IDefdatenSteuernummer*, IdentifierWerte*): the
/// takeover of a data set into this data type; the second map is not used, the fourth receives the refused
/// entries.
ZuordnungsGruppen einfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& sicht,
                                          const std::vector<boost::any>& parameter);

/// "DatenuebernahmeInnerhalbVonVZ" (IDaten*, IDefdatenSteuernummer*, IdentifierWerte*): as
/// "EinfuelldatenAusVorjahr", the map receiving the refused entries.
///
/// The takeover keeps an entry whose field is known, whose value passes the field's check (with the
/// reference data, which may be null), whose indices lie within the field's "MaxIndices" and whose number
/// fits the USB limit of its root group (NUMBER_NONE where there is none, else 1 to the limit). Each kept
/// entry becomes an assignment of its own in group 1; a refused one enters the map under the data set's
/// identifier, which stays valid as long as the data set lives unchanged.
ZuordnungsGruppen datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& sicht,
                                                const std::vector<boost::any>& parameter);

}  // namespace vindelrules_39_0
