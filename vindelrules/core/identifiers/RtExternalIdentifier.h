#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

/// The runtime's own identifier value behind `IIdentifier`: what parsers, converters and data sets keyed by
/// identifiers hold. A plain value: copying copies name, indices and number.
class RtExternalIdentifier : public IIdentifier {
public:
    RtExternalIdentifier(std::string name, Indices indices, std::int32_t number);
    /// Takes name, indices and number of any other identifier.
    explicit RtExternalIdentifier(const IIdentifier& other);
    /// An identifier of two indices.
    RtExternalIdentifier(std::string name, std::int32_t first, std::int32_t second, std::int32_t number);

    RtExternalIdentifier(const RtExternalIdentifier&) = default;
    RtExternalIdentifier(RtExternalIdentifier&&) noexcept = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&&) noexcept = default;

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getNumber() const override { return number_; }
    std::unique_ptr<IIdentifier> clone() const override;

    virtual void setNumber(std::int32_t number) { number_ = number; }
    void setIndices(Indices indices) { indices_ = std::move(indices); }

    /// Equal names, numbers and indices.
    bool equals(const RtExternalIdentifier& other) const;
    /// The key order of data sets: name (byte-wise, a proper prefix first), then number, then the indices
    /// element by element (a proper prefix first).
    bool less(const RtExternalIdentifier& other) const;

    friend bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b) { return a.equals(b); }
    friend bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b) { return a.less(b); }

private:
    std::int32_t number_;
    Indices indices_;
    std::string name_;
};

}  // namespace vindelrules_39_0
