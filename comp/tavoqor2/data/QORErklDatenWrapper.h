#pragma once

#include <memory>
#include <string>

#include "comp/tavoqor2/data/QORErklDaten.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"

namespace tavo::qor2 {

/// A read-only view of declaration data for the result sink: values, iterator, ticket and private
/// Kennnummern are those of the wrapped data, except that an identifier naming a group of the meta model
/// reads as "x". Every write, the Vorsatz setters included, throws std::runtime_error.
/// Both the wrapped data and the meta model are borrowed and must outlive the view.
class QORErklDatenWrapper : public QORErklDaten {
public:
    QORErklDatenWrapper(const QORErklDaten& daten, const vindelrules_39_0::IMetaDatenartVZApp& meta);

    std::string getWert(const vindelrules_39_0::IIdentifier& feld) const override;
    std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator() const override;
    void setWert(const vindelrules_39_0::IIdentifier& feld, std::string wert) override;
    std::string getPrivateKennnummer(const vindelrules_39_0::IIdentifier& feld) const override;
    const std::string& getNutzdatenTicket() const override;

    /// The wrapped data's text of an identifier.
    virtual std::string toStringWrapped(const vindelrules_39_0::IIdentifier& feld) const;

private:
    const QORErklDaten& daten_;
    const vindelrules_39_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tavo::qor2
