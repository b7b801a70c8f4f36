#include "vindelrules/verifiers/vatid/UstIdNrValidatorBase.h"

#include "vindelrules/core/dates/Kalender.h"

namespace vindelrules_39_0 {

DigitList UstIdNrValidatorBase::digitsAt(std::string_view nummer, std::size_t from, std::size_t count) {
    if (from > nummer.size() || count > nummer.size() - from) return {};
    return digitsOf(nummer.substr(from, count));
}

std::optional<std::int64_t> UstIdNrValidatorBase::numberAt(std::string_view nummer, std::size_t from,
                                                           std::size_t count) {
    if (from > nummer.size() || count > nummer.size() - from) return std::nullopt;
    return readNumber(nummer.substr(from, count));
}

std::int64_t UstIdNrValidatorBase::luhnSumOddDoubled(const DigitList& digits, std::size_t count) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += i % 2 == 1 ? doubled(digits.at(i)) : digits.at(i);
    return sum;
}

std::int32_t UstIdNrValidatorBase::runningRemainder(std::string_view digitText, std::int32_t m) {
    std::int64_t v = 0;
    for (const char c : digitText) v = (10 * v + digitValue(c)) % m;
    return static_cast<std::int32_t>(v);
}

bool UstIdNrValidatorBase::isDate(std::string_view datum, std::string_view muster) {
    return istGueltigesDatumNachMuster(datum, muster);
}

std::optional<std::string> UstIdNrValidatorBase::twoDigits(std::int64_t n) {
    if (n < 0 || n > 99) return std::nullopt;
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace vindelrules_39_0
