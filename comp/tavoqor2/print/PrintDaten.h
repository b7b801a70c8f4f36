#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/print/PrintDatenSortierung.h"
#include "host/api/IPrintDaten.h"

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
class IVRValidator;
}  // namespace vindelrules_39_0

namespace tavo::qor2 {

/// The print engine's view of one payload block. It borrows the block, the validator, the transfer data and
/// the host definitions, which must outlive it, and answers the meta attributes of fields from the
/// validator's meta model. Without a validator every field counts as unknown.
///
/// Made with a validator, it re-indexes the block's repeated groups by their index fields
/// (sortiereNachIndexfeldern); the block keeps the new indices after the print. The errors of that step
/// leave the constructor.
class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    PrintDaten(QORDaten& block, std::int32_t index, std::int32_t anzahl,
               const vindelrules_39_0::IVRValidator* validator, plugin2::iface::ITransferDaten* transferDaten,
               std::string pdfDateiname, plugin2::iface::IHostDefinitionen* definitionen);

    using Identifier = plugin2::iface::IPrintIdentifier;

    std::string getWert(const Identifier& feld) const override;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override;
    std::string toString(const Identifier& feld) const override;
    /// The Kennzahl ("81") of the field at the identifier's indices and its group's key value.
    std::string getSbKzText(const Identifier& feld) const override;
    std::string getFeldtyp(const Identifier& feld) const override;
    /// The Sachbereich ("11") of the field, as getSbKzText determines it.
    std::string getSbKz(const Identifier& feld) const override;
    /// The value itself for an unknown field, a value without display text, or display lists of different
    /// lengths; empty when the field has no display list.
    std::string getEnumerationText(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const Identifier& feld) const override;
    std::string getFormat(const Identifier& feld) const override;
    std::int32_t getNachkommastellen(const Identifier& feld) const override;
    bool isErsteSeiteFeld(const Identifier& feld) const override;
    bool isSonderfall() const override { return false; }
    bool isFeldnamenEindeutig() const override;
    plugin2::iface::ITransferDaten* getTransferDaten() const override { return transferDaten_; }
    plugin2::iface::IHostDefinitionen* getDruckParameter() const override { return definitionen_; }
    const plugin2::iface::INutzdatenblock& getNutzdatenblock() const override { return *block_; }
    /// With unique field names the identifier gets the indices {1, 1}, otherwise 1 for every "/" of the name.
    bool findWert(const std::string& feldname,
                  std::shared_ptr<plugin2::iface::IPrintDatenIterator>& position) const override;
    bool hasWert(const std::string& feldname) const override;
    bool getFeldname(const std::string& kurzname, std::string& pfad) const override;
    std::int32_t getIndex() const override { return index_; }
    std::int32_t getAnzahl() const override { return anzahl_; }
    std::string getPdfDateiname() const override { return pdfDateiname_; }
    void setSbKzAus(bool aus) override { sbKzAus_ = aus; }
    std::string getIdentifierName(const Identifier& feld) const override { return feld.getName(); }

private:
    // The field of that name; null, with a warning, when the meta model does not know it.
    const vindelrules_39_0::IMetaFeld* metaFeld(const std::string& name) const;
    QORIdentifier mitEinsen(const std::string& feldname) const;
    const std::string& schluesselwert(const Identifier& feld) const;

    QORDaten* block_;
    std::int32_t index_;
    std::int32_t anzahl_;
    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
    plugin2::iface::ITransferDaten* transferDaten_;
    std::string pdfDateiname_;
    plugin2::iface::IHostDefinitionen* definitionen_;
    bool sbKzAus_ = false;
    Schluesselwerte schluesselwerte_;
};

}  // namespace tavo::qor2
