#include "host/standin/print/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tavo::standin::print::toCp1252;

TEST(Cp1252Test, MapsTheCodePageAndMarksEverythingElse) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const Case kCases[] = {
        {"Kz 81", "Kz 81"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xC3\x84", "\xE4\xF6\xFC\xDF \xC4"},                      // äöüß Ä
        {"\xE2\x82\xAC \xE2\x80\x9E\xE2\x80\x9C \xE2\x80\x93 \xC5\xA0", "\x80 \x84\x93 \x96 \x8A"},  // € „“ – Š
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},                                                            // NBSP ÿ
        {"\xCE\xA9 \xF0\x9F\x98\x80", "? ?"},                                                        // Ω, emoji
        {"\xC2\x81", "?"},                                 // C1 control, undefined in the code page
        {"a\tb\r\nc\x01", "a b\nc?"},                      // tab, CRLF, control character
        {std::string("x\0y", 3), "x?y"},                   // no NUL reaches the PDF library
        {"\xC3(", "?("},                                   // cut-off sequence, next byte kept
        {"\xC0\xAF \xE0\x80\xAF \xED\xA0\x80", "?? ? ?"},  // overlong forms (C0 begins none), surrogate
        {"\xF4\x90\x80\x80 \xFF\xFE", "? ??"},             // beyond U+10FFFF, bytes never in UTF-8
        {"\xE2\x82", "?"},                                 // cut off at the end of the text
    };
    for (const auto& [utf8, cp1252] : kCases) EXPECT_EQ(toCp1252(utf8), cp1252) << utf8;
}

}  // namespace
