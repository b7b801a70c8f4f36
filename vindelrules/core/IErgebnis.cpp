#include "vindelrules/core/IErgebnis.h"

#include <tuple>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

bool IdentifierWertLess::operator()(const IIdentifier* a, const IIdentifier* b) const {
    if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
    const std::int32_t numberA = a->getNumber();
    const std::int32_t numberB = b->getNumber();
    return std::tie(a->getName(), numberA, a->getIndices()) < std::tie(b->getName(), numberB, b->getIndices());
}

}  // namespace vindelrules_39_0
