#pragma once

#include <string>

#include "comp/tavoqor2/data/QORDaten.h"
#include "host/api/IPrintIdentifier.h"
#include "vindelrules/model/IDaten.h"

namespace tavo::qor2 {

/// Walks the values of one payload block in key order, for the rule runtime and for the host's print engine.
/// Stands on the first entry when made; the block must outlive it and keep its entries meanwhile.
class QORDatenIterator : public vindelrules_39_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    QORDatenIterator(QORDaten::Werte::const_iterator current, QORDaten::Werte::const_iterator end)
        : current_(current), end_(end) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    /// The identifier of the current entry, owned by the block; only while `hasNext`.
    const QORIdentifier& getIdentifier() const override { return current_->first; }
    /// A copy of the current value; only while `hasNext`.
    std::string getWert() const override { return current_->second; }

private:
    QORDaten::Werte::const_iterator current_;
    QORDaten::Werte::const_iterator end_;
};

}  // namespace tavo::qor2
