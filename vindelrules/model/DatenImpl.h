#pragma once

#include <map>
#include <memory>
#include <string>

#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/IDaten.h"

namespace vindelrules_39_0 {

/// The runtime's own data set: an ordered map from identifier to value that owns copies of both. It serves
/// the checks of a single value outside a validation run.
class DatenImpl : public IDaten {
public:
    using Eintraege = std::map<RtExternalIdentifier, std::string>;

    std::string getWert(const IIdentifier& feld) const override;
    /// The shared identifier text (IdentifierText.h), without a prefix.
    std::string toString(const IIdentifier& feld) const override;
    /// Iterates in the order of RtExternalIdentifier: path, number, indices.
    std::unique_ptr<IDatenIterator> iterator() const override;
    /// Keeps the value stored first: a second value under an equal identifier is dropped.
    void setWert(const IIdentifier& feld, std::string wert) override;

    const Eintraege& getEintraege() const noexcept { return eintraege_; }

private:
    Eintraege eintraege_;
};

/// A cursor over a DatenImpl, valid while the data set lives unchanged.
class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl& daten);

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return daten_.getWert(position_->first); }

private:
    DatenImpl::Eintraege::const_iterator position_;
    DatenImpl::Eintraege::const_iterator ende_;
    const DatenImpl& daten_;
};

}  // namespace vindelrules_39_0
