#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavo::plugin2::iface {

/// How the host's print engine sees the identifier of one field value: a path of group and field names
/// separated by "/", one index per path part (1 for a part that does not repeat) and a number (-2 for none).
/// Identifiers belong to the payload block that hands them out and are never deleted through this interface.
class IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<std::int32_t>& getIndices() const = 0;
    virtual std::int32_t getNumber() const = 0;

    /// The delivery context of the value; "DEFAULT" for every payload value.
    virtual const std::string& getContext() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// A cursor over the values of one payload block in the block's key order, owned by whoever created it.
/// Loop: while `hasNext`, read `getIdentifier` and `getWert`, then call `next`. The block must outlive the
/// iterator and must not lose entries while it runs.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// The identifier of the current entry, owned by the block.
    virtual const IPrintIdentifier& getIdentifier() const = 0;

    /// A copy of the current entry's value.
    virtual std::string getWert() const = 0;
};

}  // namespace tavo::plugin2::iface
