#include "vindelrules/verifiers/common/Pruefverfahren.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

std::int64_t quersumme(std::int64_t n) {
    std::int64_t sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

}  // namespace

std::int64_t reduziereAufEineStelle(std::int64_t p) {
    while (p > 9) p = quersumme(p);
    return p;
}

std::int32_t elferPruefziffer(const DigitList& digits, const std::vector<std::int32_t>& faktoren) {
    return static_cast<std::int32_t>(distanceToNextMultiple(weightedSum(digits, faktoren), 11));
}

std::int32_t zweierPruefziffer(const DigitList& digits, const std::vector<std::int32_t>& faktoren,
                               const std::vector<std::int32_t>& summanden) {
    if (summanden.size() > faktoren.size()) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als der Array der "
            "Faktoren.");
    }
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        const std::int64_t t = ((static_cast<std::int64_t>(digits.at(i)) + summanden[i]) % 10 + 10) % 10;
        sum += reduziereAufEineStelle(t * faktoren[i]);
    }
    return static_cast<std::int32_t>(distanceToNextMultiple(sum, 10));
}

}  // namespace vindelrules_39_0
