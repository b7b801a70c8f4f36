#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "comp/tavoqor2/data/QORDaten.h"
#include "host/api/INutzdaten.h"

namespace tavo::qor2 {

/// The payload blocks of one submission in the order of the transfer document, owned by the list. The host
/// keeps the list between the read and the process operation.
class QORNutzdatenListe : public plugin2::iface::INutzdaten {
public:
    /// An empty list.
    static std::unique_ptr<QORNutzdatenListe> create() { return std::make_unique<QORNutzdatenListe>(); }

    /// Writes the list and every block to the host log.
    void dump() const override;

    void add(std::unique_ptr<QORDaten> block) { blocks_.push_back(std::move(block)); }
    std::int32_t size() const { return static_cast<std::int32_t>(blocks_.size()); }
    /// The block at a position from 0; throws std::out_of_range at or beyond `size`.
    QORDaten& at(std::int32_t position) const;

private:
    std::vector<std::unique_ptr<QORDaten>> blocks_;
};

}  // namespace tavo::qor2
