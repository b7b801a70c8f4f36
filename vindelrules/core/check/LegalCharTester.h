#pragma once

#include <bitset>
#include <memory>
#include <string_view>

#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

/// Tests whether a value uses only the data type's legal characters. The set is taken in as a bit per code
/// point of the Basic Multilingual Plane, so a test costs one lookup per character.
class LegalCharTester {
public:
    explicit LegalCharTester(const ErlaubteZeichen& zeichen);
    virtual ~LegalCharTester() = default;

    /// Every code point of the UTF-8 text is in the set; a byte sequence that does not decode to a code
    /// point below U+10000 makes the text illegal. The empty text is legal.
    bool isLegal(std::string_view text) const;

private:
    std::unique_ptr<std::bitset<0x10000>> erlaubt_;
};

}  // namespace vindelrules_39_0
