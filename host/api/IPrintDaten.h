#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/IPrintIdentifier.h"

namespace tavo::plugin2::iface {

class IHostDefinitionen;
class INutzdatenblock;
class ITransferDaten;

/// The print engine's view of one payload block: its values, identifier texts and the meta attributes of its
/// fields. The plug-in builds one per block and print; it is valid during that print.
/// Fields that the data type does not know answer the empty text, 0, -1 or false as stated per operation.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// The value of an identifier; empty when the block holds none.
    virtual std::string getWert(const IPrintIdentifier& feld) const = 0;
    /// A new iterator over the block's values, owned by the caller.
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    /// The block's location prefix followed by the identifier's location text.
    virtual std::string toString(const IPrintIdentifier& feld) const = 0;
    /// The Sachbereich-Kennzahl text of the field for the identifier's indices.
    virtual std::string getSbKzText(const IPrintIdentifier& feld) const = 0;
    /// The field type name of the field.
    virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
    /// The Sachbereich-Kennzahl code of the field for the identifier's indices.
    virtual std::string getSbKz(const IPrintIdentifier& feld) const = 0;
    /// The display text of an enumeration value of a field; the value itself when it has none.
    virtual std::string getEnumerationText(const std::string& feldname, const std::string& wert) const = 0;
    /// The special-print attribute of the field.
    virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
    /// The format attribute of the field; empty when it has none.
    virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;
    /// The decimal places of the field; -1 when it has none, 0 for a field the data type does not know.
    virtual std::int32_t getNachkommastellen(const IPrintIdentifier& feld) const = 0;
    /// Whether the field belongs to the first page.
    virtual bool isErsteSeiteFeld(const IPrintIdentifier& feld) const = 0;
    virtual bool isSonderfall() const = 0;
    /// Whether field names are unique in the data type, so that a name alone names a field.
    virtual bool isFeldnamenEindeutig() const = 0;
    /// The transfer data of the printed request.
    virtual ITransferDaten* getTransferDaten() const = 0;
    /// The host's reference data of the print.
    virtual IHostDefinitionen* getDruckParameter() const = 0;
    /// The printed block.
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;
    /// Finds the value of a field name (indices all 1); on success `position` becomes an iterator standing on
    /// it and the answer is true, otherwise `position` stays untouched.
    virtual bool findWert(const std::string& feldname, std::shared_ptr<IPrintDatenIterator>& position) const = 0;
    /// Whether the block holds a value for the field name (indices all 1).
    virtual bool hasWert(const std::string& feldname) const = 0;
    /// The path of a field given by its unique short name; false when names are not unique or it is unknown.
    virtual bool getFeldname(const std::string& kurzname, std::string& pfad) const = 0;
    /// The position of the block in its submission, from 0, and the number of blocks.
    virtual std::int32_t getIndex() const = 0;
    virtual std::int32_t getAnzahl() const = 0;
    /// The full PDF file name of this block.
    virtual std::string getPdfDateiname() const = 0;
    /// Switches the Sachbereich-Kennzahl answers off (empty texts) or on again.
    virtual void setSbKzAus(bool aus) = 0;
    /// The name (path) of an identifier, by which the field operations above find the field.
    virtual std::string getIdentifierName(const IPrintIdentifier& feld) const = 0;
};

}  // namespace tavo::plugin2::iface
