#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORIdentifier.h"
#include "host/api/INutzdaten.h"
#include "host/api/IPrintIdentifier.h"
#include "vindelrules/model/IDaten.h"

namespace tavo::qor2 {

class QORDatenIterator;

/// One payload block of a submission: the header values of the transfer document and the field values of
/// its payload. It is the rule runtime's data set and the host's view of the block.
///
/// Every operation that takes an identifier works on a QORIdentifier copy of it and so throws
/// std::invalid_argument for an identifier without index.
class QORDaten : public vindelrules_39_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    /// The field values in key order (QORIdentifier::less).
    using Werte = std::map<QORIdentifier, std::string>;

    /// A block without header texts or values. `prefix` is the block's location in the transfer document,
    /// which `toString` puts before every identifier's location text.
    explicit QORDaten(std::string prefix = {});
    QORDaten(const QORDaten&) = default;
    QORDaten& operator=(const QORDaten&) = default;
    ~QORDaten() override = default;

    /// The value stored under an equal identifier; empty when there is none.
    std::string getWert(const vindelrules_39_0::IIdentifier& feld) const override;
    /// The prefix followed by the identifier's location text (QORIdentifier::toString).
    std::string toString(const vindelrules_39_0::IIdentifier& feld) const override;
    /// Walks the values in key order; the block must outlive the iterator and keep its entries meanwhile.
    std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator() const override;
    /// Stores the value, replacing the value of an equal identifier.
    void setWert(const vindelrules_39_0::IIdentifier& feld, std::string wert) override;

    /// As `iterator`, for the host's print engine.
    virtual std::unique_ptr<plugin2::iface::IPrintDatenIterator> createPrintIterator() const;
    /// Writes the block's identifiers (not its values) to the host log.
    virtual void dump() const;
    virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    virtual void addZusatzInfo(std::string info) { zusatzInfos_.push_back(std::move(info)); }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }

    /// Whether a value, possibly empty, is stored under an equal identifier.
    bool contains(const vindelrules_39_0::IIdentifier& feld) const;
    /// Stores the value only when none is stored under an equal identifier; true when it stored.
    bool insertIfAbsent(const vindelrules_39_0::IIdentifier& feld, std::string wert);

    const Werte& getWerte() const { return werte_; }
    /// Replaces all values at once (the print view re-indexes a block this way).
    void setWerte(Werte werte) { werte_ = std::move(werte); }

    const std::string& getPrefix() const { return prefix_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
    const std::string& getNutzdatenArt() const { return nutzdatenArt_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getProduktName() const { return produktName_; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }

    void setNutzdatenTicket(std::string text) { nutzdatenTicket_ = std::move(text); }
    void setVersion(std::string text) { version_ = std::move(text); }
    void setNutzdatenVersion(std::string text) { nutzdatenVersion_ = std::move(text); }
    void setNutzdatenArt(std::string text) { nutzdatenArt_ = std::move(text); }
    void setEmpfaengerId(std::string text) { empfaengerId_ = std::move(text); }
    void setEmpfaenger(std::string text) { empfaenger_ = std::move(text); }
    void setProduktName(std::string text) { produktName_ = std::move(text); }
    void setProduktVersion(std::string text) { produktVersion_ = std::move(text); }
    void setDatenLieferant(std::string text) { datenLieferant_ = std::move(text); }
    void setAnhaengeVersion(std::string text) { anhaengeVersion_ = std::move(text); }

    /// Equal values in the same order, equal prefix and header texts; the additional information texts and
    /// the attachment version are not compared.
    bool operator==(const QORDaten& other) const;

private:
    std::string prefix_;
    std::string nutzdatenTicket_;
    std::string version_;
    std::string nutzdatenVersion_;
    std::string nutzdatenArt_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    std::string anhaengeVersion_;
    Werte werte_;
};

/// Whether a data set holds a value whose path begins with the group `gruppe` (QORIdentifier::firstPathPart).
bool containsFirstPathPart(const vindelrules_39_0::IDaten& daten, const std::string& gruppe);

}  // namespace tavo::qor2
