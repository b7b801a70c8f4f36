#include "vindelrules/core/check/LegalCharTester.h"

#include "vindelrules/core/text/Utf8.h"

namespace vindelrules_39_0 {

LegalCharTester::LegalCharTester(const ErlaubteZeichen& zeichen) : erlaubt_(std::make_unique<std::bitset<0x10000>>()) {
    for (const char16_t codeUnit : zeichen) erlaubt_->set(codeUnit);
}

bool LegalCharTester::isLegal(std::string_view text) const {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const char16_t codePoint = utf8NextCodePoint(position, text);
        // The decoder leaves the position where it was when nothing decodes; an encoded U+FFFF moves on.
        if (position == start || !erlaubt_->test(codePoint)) return false;
    }
    return true;
}

}  // namespace vindelrules_39_0
