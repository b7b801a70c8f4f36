#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// The meta object of one field. It owns the field's format.
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl text of the field at those indices for that value; empty when the field has none.
    /// The reference stays valid as long as the field lives.
    virtual const std::string& ermittleSbKzText(const Indices& indices, const std::string& wert) const = 0;

    /// The answer to a key that needs parameters: KEY_Validierung with one value text checks the value against
    /// the field's format and throws std::runtime_error when it is invalid. Any other key answers a copy of
    /// `getWert`. Throws std::runtime_error for a wrong count or type of parameters.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const = 0;

    /// The Sachbereich text of the field at those indices for that value; as `ermittleSbKzText`.
    virtual const std::string& ermittleSbKz(const Indices& indices, const std::string& wert) const = 0;

    /// The value converted to display form (`zurDarstellung`) or from it to the internal form, in the notation
    /// of `darstellung` (null: none). The reference data may be null. Throws FormalUngueltigException when the
    /// value does not convert.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace vindelrules_39_0
