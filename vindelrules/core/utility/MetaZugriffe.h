#pragma once

#include <string>

#include "vindelrules/model/transfer/IMetaZuordnung.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// Short reads of meta objects for the value transfer.

/// The field that the meta model answers for "MetaFeld" with a path or unique name; null when unknown.
/// Throws boost::bad_any_cast when the answer is of another type.
const IMetaFeld* getMetaFeld(const std::string& pfadOderName, const IMetaDatenartVZApp& meta);

/// The source fields of an assignment; throws boost::bad_any_cast for a value of another type.
const Quelleinheit& getQuelleinheit(const IMetaZuordnung& zuordnung);
/// The proposals of an assignment; throws boost::bad_any_cast for a value of another type.
const Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung);

/// Whether the text occurs, as a part, in the keys of the value transfer that take parameters, joined by "#".
bool isParameterKey(const std::string& text);

}  // namespace vindelrules_39_0
