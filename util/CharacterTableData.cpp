#include "util/CharacterTable.h"

// The rows follow from the rules of the table: the class of each character after its Unicode general
// category (U+00AA and U+00BA count as lower-case letters, U+00A7 and U+00B6 as symbols), its byte in
// ISO 8859-15, its membership of the allowed set, and its simple case mapping when that leads to a
// character of the table (none for U+0130 and U+0131).

namespace tavo::util {

using namespace charclass;

// clang-format off
constexpr std::array<CharacterInfo, kCharacterTableSize> characterTable = {{
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0000
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0001
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0002
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0003
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0004
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0005
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0006
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0007
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0008
    {0x0009, kControl, kControlCharacter, 9, false, 0x0000},  // control
    {0x000A, kControl, kControlCharacter, 10, false, 0x0000},  // control
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+000B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+000C
    {0x000D, kControl, kControlCharacter, 13, false, 0x0000},  // control
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+000E
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+000F
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0010
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0011
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0012
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0013
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0014
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0015
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0016
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0017
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0018
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0019
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001A
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001D
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001E
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+001F
    {0x0020, kSpace, kSpaceSeparator, 32, true, 0x0000},  // space
    {0x0021, kPunctuation, kPlain, 33, true, 0x0000},  // exclamation mark
    {0x0022, kPunctuation, kPlain, 34, true, 0x0000},  // quotation mark
    {0x0023, kPunctuation, kPlain, 35, true, 0x0000},  // number sign
    {0x0024, kSymbol, kCurrencySymbol, 36, true, 0x0000},  // dollar sign
    {0x0025, kPunctuation, kPlain, 37, true, 0x0000},  // percent sign
    {0x0026, kPunctuation, kPlain, 38, true, 0x0000},  // ampersand
    {0x0027, kPunctuation, kPlain, 39, true, 0x0000},  // apostrophe
    {0x0028, kPunctuation, kOpenPunctuation, 40, true, 0x0000},  // left parenthesis
    {0x0029, kPunctuation, kClosePunctuation, 41, true, 0x0000},  // right parenthesis
    {0x002A, kPunctuation, kPlain, 42, true, 0x0000},  // asterisk
    {0x002B, kSymbol, kMathSymbol, 43, true, 0x0000},  // plus sign
    {0x002C, kPunctuation, kPlain, 44, true, 0x0000},  // comma
    {0x002D, kPunctuation, kDash, 45, true, 0x0000},  // hyphen-minus
    {0x002E, kPunctuation, kPlain, 46, true, 0x0000},  // full stop
    {0x002F, kPunctuation, kPlain, 47, true, 0x0000},  // solidus
    {0x0030, kNumber, kDecimalDigit, 48, true, 0x0000},  // digit zero
    {0x0031, kNumber, kDecimalDigit, 49, true, 0x0000},  // digit one
    {0x0032, kNumber, kDecimalDigit, 50, true, 0x0000},  // digit two
    {0x0033, kNumber, kDecimalDigit, 51, true, 0x0000},  // digit three
    {0x0034, kNumber, kDecimalDigit, 52, true, 0x0000},  // digit four
    {0x0035, kNumber, kDecimalDigit, 53, true, 0x0000},  // digit five
    {0x0036, kNumber, kDecimalDigit, 54, true, 0x0000},  // digit six
    {0x0037, kNumber, kDecimalDigit, 55, true, 0x0000},  // digit seven
    {0x0038, kNumber, kDecimalDigit, 56, true, 0x0000},  // digit eight
    {0x0039, kNumber, kDecimalDigit, 57, true, 0x0000},  // digit nine
    {0x003A, kPunctuation, kPlain, 58, true, 0x0000},  // colon
    {0x003B, kPunctuation, kPlain, 59, true, 0x0000},  // semicolon
    {0x003C, kSymbol, kMathSymbol, 60, true, 0x0000},  // less-than sign
    {0x003D, kSymbol, kMathSymbol, 61, true, 0x0000},  // equals sign
    {0x003E, kSymbol, kMathSymbol, 62, true, 0x0000},  // greater-than sign
    {0x003F, kPunctuation, kPlain, 63, true, 0x0000},  // question mark
    {0x0040, kPunctuation, kPlain, 64, true, 0x0000},  // commercial at
    {0x0041, kLetter, kUpperCase, 65, true, 0x0061},  // latin capital letter a
    {0x0042, kLetter, kUpperCase, 66, true, 0x0062},  // latin capital letter b
    {0x0043, kLetter, kUpperCase, 67, true, 0x0063},  // latin capital letter c
    {0x0044, kLetter, kUpperCase, 68, true, 0x0064},  // latin capital letter d
    {0x0045, kLetter, kUpperCase, 69, true, 0x0065},  // latin capital letter e
    {0x0046, kLetter, kUpperCase, 70, true, 0x0066},  // latin capital letter f
    {0x0047, kLetter, kUpperCase, 71, true, 0x0067},  // latin capital letter g
    {0x0048, kLetter, kUpperCase, 72, true, 0x0068},  // latin capital letter h
    {0x0049, kLetter, kUpperCase, 73, true, 0x0069},  // latin capital letter i
    {0x004A, kLetter, kUpperCase, 74, true, 0x006A},  // latin capital letter j
    {0x004B, kLetter, kUpperCase, 75, true, 0x006B},  // latin capital letter k
    {0x004C, kLetter, kUpperCase, 76, true, 0x006C},  // latin capital letter l
    {0x004D, kLetter, kUpperCase, 77, true, 0x006D},  // latin capital letter m
    {0x004E, kLetter, kUpperCase, 78, true, 0x006E},  // latin capital letter n
    {0x004F, kLetter, kUpperCase, 79, true, 0x006F},  // latin capital letter o
    {0x0050, kLetter, kUpperCase, 80, true, 0x0070},  // latin capital letter p
    {0x0051, kLetter, kUpperCase, 81, true, 0x0071},  // latin capital letter q
    {0x0052, kLetter, kUpperCase, 82, true, 0x0072},  // latin capital letter r
    {0x0053, kLetter, kUpperCase, 83, true, 0x0073},  // latin capital letter s
    {0x0054, kLetter, kUpperCase, 84, true, 0x0074},  // latin capital letter t
    {0x0055, kLetter, kUpperCase, 85, true, 0x0075},  // latin capital letter u
    {0x0056, kLetter, kUpperCase, 86, true, 0x0076},  // latin capital letter v
    {0x0057, kLetter, kUpperCase, 87, true, 0x0077},  // latin capital letter w
    {0x0058, kLetter, kUpperCase, 88, true, 0x0078},  // latin capital letter x
    {0x0059, kLetter, kUpperCase, 89, true, 0x0079},  // latin capital letter y
    {0x005A, kLetter, kUpperCase, 90, true, 0x007A},  // latin capital letter z
    {0x005B, kPunctuation, kOpenPunctuation, 91, true, 0x0000},  // left square bracket
    {0x005C, kPunctuation, kPlain, 92, true, 0x0000},  // reverse solidus
    {0x005D, kPunctuation, kClosePunctuation, 93, true, 0x0000},  // right square bracket
    {0x005E, kSymbol, kModifierSymbol, 94, true, 0x0000},  // circumflex accent
    {0x005F, kPunctuation, kConnector, 95, true, 0x0000},  // low line
    {0x0060, kSymbol, kModifierSymbol, 96, true, 0x0000},  // grave accent
    {0x0061, kLetter, kLowerCase, 97, true, 0x0041},  // latin small letter a
    {0x0062, kLetter, kLowerCase, 98, true, 0x0042},  // latin small letter b
    {0x0063, kLetter, kLowerCase, 99, true, 0x0043},  // latin small letter c
    {0x0064, kLetter, kLowerCase, 100, true, 0x0044},  // latin small letter d
    {0x0065, kLetter, kLowerCase, 101, true, 0x0045},  // latin small letter e
    {0x0066, kLetter, kLowerCase, 102, true, 0x0046},  // latin small letter f
    {0x0067, kLetter, kLowerCase, 103, true, 0x0047},  // latin small letter g
    {0x0068, kLetter, kLowerCase, 104, true, 0x0048},  // latin small letter h
    {0x0069, kLetter, kLowerCase, 105, true, 0x0049},  // latin small letter i
    {0x006A, kLetter, kLowerCase, 106, true, 0x004A},  // latin small letter j
    {0x006B, kLetter, kLowerCase, 107, true, 0x004B},  // latin small letter k
    {0x006C, kLetter, kLowerCase, 108, true, 0x004C},  // latin small letter l
    {0x006D, kLetter, kLowerCase, 109, true, 0x004D},  // latin small letter m
    {0x006E, kLetter, kLowerCase, 110, true, 0x004E},  // latin small letter n
    {0x006F, kLetter, kLowerCase, 111, true, 0x004F},  // latin small letter o
    {0x0070, kLetter, kLowerCase, 112, true, 0x0050},  // latin small letter p
    {0x0071, kLetter, kLowerCase, 113, true, 0x0051},  // latin small letter q
    {0x0072, kLetter, kLowerCase, 114, true, 0x0052},  // latin small letter r
    {0x0073, kLetter, kLowerCase, 115, true, 0x0053},  // latin small letter s
    {0x0074, kLetter, kLowerCase, 116, true, 0x0054},  // latin small letter t
    {0x0075, kLetter, kLowerCase, 117, true, 0x0055},  // latin small letter u
    {0x0076, kLetter, kLowerCase, 118, true, 0x0056},  // latin small letter v
    {0x0077, kLetter, kLowerCase, 119, true, 0x0057},  // latin small letter w
    {0x0078, kLetter, kLowerCase, 120, true, 0x0058},  // latin small letter x
    {0x0079, kLetter, kLowerCase, 121, true, 0x0059},  // latin small letter y
    {0x007A, kLetter, kLowerCase, 122, true, 0x005A},  // latin small letter z
    {0x007B, kPunctuation, kOpenPunctuation, 123, true, 0x0000},  // left curly bracket
    {0x007C, kSymbol, kMathSymbol, 124, true, 0x0000},  // vertical line
    {0x007D, kPunctuation, kClosePunctuation, 125, true, 0x0000},  // right curly bracket
    {0x007E, kSymbol, kMathSymbol, 126, true, 0x0000},  // tilde
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+007F
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0080
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0081
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0082
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0083
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0084
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0085
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0086
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0087
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0088
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0089
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008A
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008D
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008E
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+008F
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0090
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0091
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0092
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0093
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0094
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0095
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0096
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0097
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0098
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0099
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009A
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009D
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009E
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+009F
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+00A0
    {0x00A1, kPunctuation, kPlain, 161, true, 0x0000},  // inverted exclamation mark
    {0x00A2, kSymbol, kCurrencySymbol, 162, true, 0x0000},  // cent sign
    {0x00A3, kSymbol, kCurrencySymbol, 163, true, 0x0000},  // pound sign
    {0x00A4, kSymbol, kCurrencySymbol, 0, false, 0x0000},  // currency sign
    {0x00A5, kSymbol, kCurrencySymbol, 165, true, 0x0000},  // yen sign
    {0x00A6, kSymbol, kPlain, 0, false, 0x0000},  // broken bar
    {0x00A7, kSymbol, kPlain, 167, true, 0x0000},  // section sign
    {0x00A8, kSymbol, kModifierSymbol, 0, false, 0x0000},  // diaeresis
    {0x00A9, kSymbol, kPlain, 169, false, 0x0000},  // copyright sign
    {0x00AA, kLetter, kLowerCase, 170, true, 0x0000},  // feminine ordinal indicator
    {0x00AB, kPunctuation, kInitialQuote, 171, true, 0x0000},  // left-pointing double angle quotation mark
    {0x00AC, kSymbol, kMathSymbol, 172, true, 0x0000},  // not sign
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+00AD
    {0x00AE, kSymbol, kPlain, 174, true, 0x0000},  // registered sign
    {0x00AF, kSymbol, kModifierSymbol, 175, true, 0x0000},  // macron
    {0x00B0, kSymbol, kPlain, 176, true, 0x0000},  // degree sign
    {0x00B1, kSymbol, kMathSymbol, 177, true, 0x0000},  // plus-minus sign
    {0x00B2, kNumber, kPlain, 178, true, 0x0000},  // superscript two
    {0x00B3, kNumber, kPlain, 179, true, 0x0000},  // superscript three
    {0x00B4, kSymbol, kModifierSymbol, 0, false, 0x0000},  // acute accent
    {0x00B5, kLetter, kLowerCase, 181, true, 0x0000},  // micro sign
    {0x00B6, kSymbol, kPlain, 182, false, 0x0000},  // pilcrow sign
    {0x00B7, kPunctuation, kPlain, 183, false, 0x0000},  // middle dot
    {0x00B8, kSymbol, kModifierSymbol, 0, false, 0x0000},  // cedilla
    {0x00B9, kNumber, kPlain, 185, true, 0x0000},  // superscript one
    {0x00BA, kLetter, kLowerCase, 186, true, 0x0000},  // masculine ordinal indicator
    {0x00BB, kPunctuation, kFinalQuote, 187, true, 0x0000},  // right-pointing double angle quotation mark
    {0x00BC, kNumber, kPlain, 0, false, 0x0000},  // vulgar fraction one quarter
    {0x00BD, kNumber, kPlain, 0, false, 0x0000},  // vulgar fraction one half
    {0x00BE, kNumber, kPlain, 0, false, 0x0000},  // vulgar fraction three quarters
    {0x00BF, kPunctuation, kPlain, 191, true, 0x0000},  // inverted question mark
    {0x00C0, kLetter, kUpperCase, 192, true, 0x00E0},  // latin capital letter a with grave
    {0x00C1, kLetter, kUpperCase, 193, true, 0x00E1},  // latin capital letter a with acute
    {0x00C2, kLetter, kUpperCase, 194, true, 0x00E2},  // latin capital letter a with circumflex
    {0x00C3, kLetter, kUpperCase, 195, true, 0x00E3},  // latin capital letter a with tilde
    {0x00C4, kLetter, kUpperCase, 196, true, 0x00E4},  // latin capital letter a with diaeresis
    {0x00C5, kLetter, kUpperCase, 197, true, 0x00E5},  // latin capital letter a with ring above
    {0x00C6, kLetter, kUpperCase, 198, true, 0x00E6},  // latin capital letter ae
    {0x00C7, kLetter, kUpperCase, 199, true, 0x00E7},  // latin capital letter c with cedilla
    {0x00C8, kLetter, kUpperCase, 200, true, 0x00E8},  // latin capital letter e with grave
    {0x00C9, kLetter, kUpperCase, 201, true, 0x00E9},  // latin capital letter e with acute
    {0x00CA, kLetter, kUpperCase, 202, true, 0x00EA},  // latin capital letter e with circumflex
    {0x00CB, kLetter, kUpperCase, 203, true, 0x00EB},  // latin capital letter e with diaeresis
    {0x00CC, kLetter, kUpperCase, 204, true, 0x00EC},  // latin capital letter i with grave
    {0x00CD, kLetter, kUpperCase, 205, true, 0x00ED},  // latin capital letter i with acute
    {0x00CE, kLetter, kUpperCase, 206, true, 0x00EE},  // latin capital letter i with circumflex
    {0x00CF, kLetter, kUpperCase, 207, true, 0x00EF},  // latin capital letter i with diaeresis
    {0x00D0, kLetter, kUpperCase, 208, true, 0x00F0},  // latin capital letter eth
    {0x00D1, kLetter, kUpperCase, 209, true, 0x00F1},  // latin capital letter n with tilde
    {0x00D2, kLetter, kUpperCase, 210, true, 0x00F2},  // latin capital letter o with grave
    {0x00D3, kLetter, kUpperCase, 211, true, 0x00F3},  // latin capital letter o with acute
    {0x00D4, kLetter, kUpperCase, 212, true, 0x00F4},  // latin capital letter o with circumflex
    {0x00D5, kLetter, kUpperCase, 213, true, 0x00F5},  // latin capital letter o with tilde
    {0x00D6, kLetter, kUpperCase, 214, true, 0x00F6},  // latin capital letter o with diaeresis
    {0x00D7, kSymbol, kMathSymbol, 215, true, 0x0000},  // multiplication sign
    {0x00D8, kLetter, kUpperCase, 216, true, 0x00F8},  // latin capital letter o with stroke
    {0x00D9, kLetter, kUpperCase, 217, true, 0x00F9},  // latin capital letter u with grave
    {0x00DA, kLetter, kUpperCase, 218, true, 0x00FA},  // latin capital letter u with acute
    {0x00DB, kLetter, kUpperCase, 219, true, 0x00FB},  // latin capital letter u with circumflex
    {0x00DC, kLetter, kUpperCase, 220, true, 0x00FC},  // latin capital letter u with diaeresis
    {0x00DD, kLetter, kUpperCase, 221, true, 0x00FD},  // latin capital letter y with acute
    {0x00DE, kLetter, kUpperCase, 222, true, 0x00FE},  // latin capital letter thorn
    {0x00DF, kLetter, kLowerCase, 223, true, 0x0000},  // latin small letter sharp s
    {0x00E0, kLetter, kLowerCase, 224, true, 0x00C0},  // latin small letter a with grave
    {0x00E1, kLetter, kLowerCase, 225, true, 0x00C1},  // latin small letter a with acute
    {0x00E2, kLetter, kLowerCase, 226, true, 0x00C2},  // latin small letter a with circumflex
    {0x00E3, kLetter, kLowerCase, 227, true, 0x00C3},  // latin small letter a with tilde
    {0x00E4, kLetter, kLowerCase, 228, true, 0x00C4},  // latin small letter a with diaeresis
    {0x00E5, kLetter, kLowerCase, 229, true, 0x00C5},  // latin small letter a with ring above
    {0x00E6, kLetter, kLowerCase, 230, true, 0x00C6},  // latin small letter ae
    {0x00E7, kLetter, kLowerCase, 231, true, 0x00C7},  // latin small letter c with cedilla
    {0x00E8, kLetter, kLowerCase, 232, true, 0x00C8},  // latin small letter e with grave
    {0x00E9, kLetter, kLowerCase, 233, true, 0x00C9},  // latin small letter e with acute
    {0x00EA, kLetter, kLowerCase, 234, true, 0x00CA},  // latin small letter e with circumflex
    {0x00EB, kLetter, kLowerCase, 235, true, 0x00CB},  // latin small letter e with diaeresis
    {0x00EC, kLetter, kLowerCase, 236, true, 0x00CC},  // latin small letter i with grave
    {0x00ED, kLetter, kLowerCase, 237, true, 0x00CD},  // latin small letter i with acute
    {0x00EE, kLetter, kLowerCase, 238, true, 0x00CE},  // latin small letter i with circumflex
    {0x00EF, kLetter, kLowerCase, 239, true, 0x00CF},  // latin small letter i with diaeresis
    {0x00F0, kLetter, kLowerCase, 240, true, 0x00D0},  // latin small letter eth
    {0x00F1, kLetter, kLowerCase, 241, true, 0x00D1},  // latin small letter n with tilde
    {0x00F2, kLetter, kLowerCase, 242, true, 0x00D2},  // latin small letter o with grave
    {0x00F3, kLetter, kLowerCase, 243, true, 0x00D3},  // latin small letter o with acute
    {0x00F4, kLetter, kLowerCase, 244, true, 0x00D4},  // latin small letter o with circumflex
    {0x00F5, kLetter, kLowerCase, 245, true, 0x00D5},  // latin small letter o with tilde
    {0x00F6, kLetter, kLowerCase, 246, true, 0x00D6},  // latin small letter o with diaeresis
    {0x00F7, kSymbol, kMathSymbol, 247, true, 0x0000},  // division sign
    {0x00F8, kLetter, kLowerCase, 248, true, 0x00D8},  // latin small letter o with stroke
    {0x00F9, kLetter, kLowerCase, 249, true, 0x00D9},  // latin small letter u with grave
    {0x00FA, kLetter, kLowerCase, 250, true, 0x00DA},  // latin small letter u with acute
    {0x00FB, kLetter, kLowerCase, 251, true, 0x00DB},  // latin small letter u with circumflex
    {0x00FC, kLetter, kLowerCase, 252, true, 0x00DC},  // latin small letter u with diaeresis
    {0x00FD, kLetter, kLowerCase, 253, true, 0x00DD},  // latin small letter y with acute
    {0x00FE, kLetter, kLowerCase, 254, true, 0x00DE},  // latin small letter thorn
    {0x00FF, kLetter, kLowerCase, 255, true, 0x0178},  // latin small letter y with diaeresis
    {0x0100, kLetter, kUpperCase, 0, false, 0x0101},  // latin capital letter a with macron
    {0x0101, kLetter, kLowerCase, 0, false, 0x0100},  // latin small letter a with macron
    {0x0102, kLetter, kUpperCase, 0, false, 0x0103},  // latin capital letter a with breve
    {0x0103, kLetter, kLowerCase, 0, false, 0x0102},  // latin small letter a with breve
    {0x0104, kLetter, kUpperCase, 0, false, 0x0105},  // latin capital letter a with ogonek
    {0x0105, kLetter, kLowerCase, 0, false, 0x0104},  // latin small letter a with ogonek
    {0x0106, kLetter, kUpperCase, 0, false, 0x0107},  // latin capital letter c with acute
    {0x0107, kLetter, kLowerCase, 0, false, 0x0106},  // latin small letter c with acute
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0108
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0109
    {0x010A, kLetter, kUpperCase, 0, false, 0x010B},  // latin capital letter c with dot above
    {0x010B, kLetter, kLowerCase, 0, false, 0x010A},  // latin small letter c with dot above
    {0x010C, kLetter, kUpperCase, 0, false, 0x010D},  // latin capital letter c with caron
    {0x010D, kLetter, kLowerCase, 0, false, 0x010C},  // latin small letter c with caron
    {0x010E, kLetter, kUpperCase, 0, false, 0x010F},  // latin capital letter d with caron
    {0x010F, kLetter, kLowerCase, 0, false, 0x010E},  // latin small letter d with caron
    {0x0110, kLetter, kUpperCase, 0, false, 0x0111},  // latin capital letter d with stroke
    {0x0111, kLetter, kLowerCase, 0, false, 0x0110},  // latin small letter d with stroke
    {0x0112, kLetter, kUpperCase, 0, false, 0x0113},  // latin capital letter e with macron
    {0x0113, kLetter, kLowerCase, 0, false, 0x0112},  // latin small letter e with macron
    {0x0114, kLetter, kUpperCase, 0, false, 0x0115},  // latin capital letter e with breve
    {0x0115, kLetter, kLowerCase, 0, false, 0x0114},  // latin small letter e with breve
    {0x0116, kLetter, kUpperCase, 0, false, 0x0117},  // latin capital letter e with dot above
    {0x0117, kLetter, kLowerCase, 0, false, 0x0116},  // latin small letter e with dot above
    {0x0118, kLetter, kUpperCase, 0, false, 0x0119},  // latin capital letter e with ogonek
    {0x0119, kLetter, kLowerCase, 0, false, 0x0118},  // latin small letter e with ogonek
    {0x011A, kLetter, kUpperCase, 0, false, 0x011B},  // latin capital letter e with caron
    {0x011B, kLetter, kLowerCase, 0, false, 0x011A},  // latin small letter e with caron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+011C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+011D
    {0x011E, kLetter, kUpperCase, 0, false, 0x011F},  // latin capital letter g with breve
    {0x011F, kLetter, kLowerCase, 0, false, 0x011E},  // latin small letter g with breve
    {0x0120, kLetter, kUpperCase, 0, false, 0x0121},  // latin capital letter g with dot above
    {0x0121, kLetter, kLowerCase, 0, false, 0x0120},  // latin small letter g with dot above
    {0x0122, kLetter, kUpperCase, 0, false, 0x0123},  // latin capital letter g with cedilla
    {0x0123, kLetter, kLowerCase, 0, false, 0x0122},  // latin small letter g with cedilla
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0124
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0125
    {0x0126, kLetter, kUpperCase, 0, false, 0x0127},  // latin capital letter h with stroke
    {0x0127, kLetter, kLowerCase, 0, false, 0x0126},  // latin small letter h with stroke
    {0x0128, kLetter, kUpperCase, 0, false, 0x0129},  // latin capital letter i with tilde
    {0x0129, kLetter, kLowerCase, 0, false, 0x0128},  // latin small letter i with tilde
    {0x012A, kLetter, kUpperCase, 0, false, 0x012B},  // latin capital letter i with macron
    {0x012B, kLetter, kLowerCase, 0, false, 0x012A},  // latin small letter i with macron
    {0x012C, kLetter, kUpperCase, 0, false, 0x012D},  // latin capital letter i with breve
    {0x012D, kLetter, kLowerCase, 0, false, 0x012C},  // latin small letter i with breve
    {0x012E, kLetter, kUpperCase, 0, false, 0x012F},  // latin capital letter i with ogonek
    {0x012F, kLetter, kLowerCase, 0, false, 0x012E},  // latin small letter i with ogonek
    {0x0130, kLetter, kUpperCase, 0, false, 0x0000},  // latin capital letter i with dot above
    {0x0131, kLetter, kLowerCase, 0, false, 0x0000},  // latin small letter dotless i
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0132
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0133
    {0x0134, kLetter, kUpperCase, 0, false, 0x0135},  // latin capital letter j with circumflex
    {0x0135, kLetter, kLowerCase, 0, false, 0x0134},  // latin small letter j with circumflex
    {0x0136, kLetter, kUpperCase, 0, false, 0x0137},  // latin capital letter k with cedilla
    {0x0137, kLetter, kLowerCase, 0, false, 0x0136},  // latin small letter k with cedilla
    {0x0138, kLetter, kLowerCase, 0, false, 0x0000},  // latin small letter kra
    {0x0139, kLetter, kUpperCase, 0, false, 0x013A},  // latin capital letter l with acute
    {0x013A, kLetter, kLowerCase, 0, false, 0x0139},  // latin small letter l with acute
    {0x013B, kLetter, kUpperCase, 0, false, 0x013C},  // latin capital letter l with cedilla
    {0x013C, kLetter, kLowerCase, 0, false, 0x013B},  // latin small letter l with cedilla
    {0x013D, kLetter, kUpperCase, 0, false, 0x013E},  // latin capital letter l with caron
    {0x013E, kLetter, kLowerCase, 0, false, 0x013D},  // latin small letter l with caron
    {0x013F, kLetter, kUpperCase, 0, false, 0x0140},  // latin capital letter l with middle dot
    {0x0140, kLetter, kLowerCase, 0, false, 0x013F},  // latin small letter l with middle dot
    {0x0141, kLetter, kUpperCase, 0, false, 0x0142},  // latin capital letter l with stroke
    {0x0142, kLetter, kLowerCase, 0, false, 0x0141},  // latin small letter l with stroke
    {0x0143, kLetter, kUpperCase, 0, false, 0x0144},  // latin capital letter n with acute
    {0x0144, kLetter, kLowerCase, 0, false, 0x0143},  // latin small letter n with acute
    {0x0145, kLetter, kUpperCase, 0, false, 0x0146},  // latin capital letter n with cedilla
    {0x0146, kLetter, kLowerCase, 0, false, 0x0145},  // latin small letter n with cedilla
    {0x0147, kLetter, kUpperCase, 0, false, 0x0148},  // latin capital letter n with caron
    {0x0148, kLetter, kLowerCase, 0, false, 0x0147},  // latin small letter n with caron
    {0x0149, kLetter, kLowerCase, 0, false, 0x0000},  // latin small letter n preceded by apostrophe
    {0x014A, kLetter, kUpperCase, 0, false, 0x014B},  // latin capital letter eng
    {0x014B, kLetter, kLowerCase, 0, false, 0x014A},  // latin small letter eng
    {0x014C, kLetter, kUpperCase, 0, false, 0x014D},  // latin capital letter o with macron
    {0x014D, kLetter, kLowerCase, 0, false, 0x014C},  // latin small letter o with macron
    {0x014E, kLetter, kUpperCase, 0, false, 0x014F},  // latin capital letter o with breve
    {0x014F, kLetter, kLowerCase, 0, false, 0x014E},  // latin small letter o with breve
    {0x0150, kLetter, kUpperCase, 0, false, 0x0151},  // latin capital letter o with double acute
    {0x0151, kLetter, kLowerCase, 0, false, 0x0150},  // latin small letter o with double acute
    {0x0152, kLetter, kUpperCase, 188, true, 0x0153},  // latin capital ligature oe
    {0x0153, kLetter, kLowerCase, 189, true, 0x0152},  // latin small ligature oe
    {0x0154, kLetter, kUpperCase, 0, false, 0x0155},  // latin capital letter r with acute
    {0x0155, kLetter, kLowerCase, 0, false, 0x0154},  // latin small letter r with acute
    {0x0156, kLetter, kUpperCase, 0, false, 0x0157},  // latin capital letter r with cedilla
    {0x0157, kLetter, kLowerCase, 0, false, 0x0156},  // latin small letter r with cedilla
    {0x0158, kLetter, kUpperCase, 0, false, 0x0159},  // latin capital letter r with caron
    {0x0159, kLetter, kLowerCase, 0, false, 0x0158},  // latin small letter r with caron
    {0x015A, kLetter, kUpperCase, 0, false, 0x015B},  // latin capital letter s with acute
    {0x015B, kLetter, kLowerCase, 0, false, 0x015A},  // latin small letter s with acute
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+015C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+015D
    {0x015E, kLetter, kUpperCase, 0, false, 0x015F},  // latin capital letter s with cedilla
    {0x015F, kLetter, kLowerCase, 0, false, 0x015E},  // latin small letter s with cedilla
    {0x0160, kLetter, kUpperCase, 166, true, 0x0161},  // latin capital letter s with caron
    {0x0161, kLetter, kLowerCase, 168, true, 0x0160},  // latin small letter s with caron
    {0x0162, kLetter, kUpperCase, 0, false, 0x0163},  // latin capital letter t with cedilla
    {0x0163, kLetter, kLowerCase, 0, false, 0x0162},  // latin small letter t with cedilla
    {0x0164, kLetter, kUpperCase, 0, false, 0x0165},  // latin capital letter t with caron
    {0x0165, kLetter, kLowerCase, 0, false, 0x0164},  // latin small letter t with caron
    {0x0166, kLetter, kUpperCase, 0, false, 0x0167},  // latin capital letter t with stroke
    {0x0167, kLetter, kLowerCase, 0, false, 0x0166},  // latin small letter t with stroke
    {0x0168, kLetter, kUpperCase, 0, false, 0x0169},  // latin capital letter u with tilde
    {0x0169, kLetter, kLowerCase, 0, false, 0x0168},  // latin small letter u with tilde
    {0x016A, kLetter, kUpperCase, 0, false, 0x016B},  // latin capital letter u with macron
    {0x016B, kLetter, kLowerCase, 0, false, 0x016A},  // latin small letter u with macron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+016C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+016D
    {0x016E, kLetter, kUpperCase, 0, false, 0x016F},  // latin capital letter u with ring above
    {0x016F, kLetter, kLowerCase, 0, false, 0x016E},  // latin small letter u with ring above
    {0x0170, kLetter, kUpperCase, 0, false, 0x0171},  // latin capital letter u with double acute
    {0x0171, kLetter, kLowerCase, 0, false, 0x0170},  // latin small letter u with double acute
    {0x0172, kLetter, kUpperCase, 0, false, 0x0173},  // latin capital letter u with ogonek
    {0x0173, kLetter, kLowerCase, 0, false, 0x0172},  // latin small letter u with ogonek
    {0x0174, kLetter, kUpperCase, 0, false, 0x0175},  // latin capital letter w with circumflex
    {0x0175, kLetter, kLowerCase, 0, false, 0x0174},  // latin small letter w with circumflex
    {0x0176, kLetter, kUpperCase, 0, false, 0x0177},  // latin capital letter y with circumflex
    {0x0177, kLetter, kLowerCase, 0, false, 0x0176},  // latin small letter y with circumflex
    {0x0178, kLetter, kUpperCase, 190, true, 0x00FF},  // latin capital letter y with diaeresis
    {0x0179, kLetter, kUpperCase, 0, false, 0x017A},  // latin capital letter z with acute
    {0x017A, kLetter, kLowerCase, 0, false, 0x0179},  // latin small letter z with acute
    {0x017B, kLetter, kUpperCase, 0, false, 0x017C},  // latin capital letter z with dot above
    {0x017C, kLetter, kLowerCase, 0, false, 0x017B},  // latin small letter z with dot above
    {0x017D, kLetter, kUpperCase, 180, true, 0x017E},  // latin capital letter z with caron
    {0x017E, kLetter, kLowerCase, 184, true, 0x017D},  // latin small letter z with caron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+017F
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0180
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0181
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0182
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0183
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0184
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0185
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0186
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0187
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0188
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0189
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+018A
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+018B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+018C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+018D
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+018E
    {0x018F, kLetter, kUpperCase, 0, false, 0x0259},  // latin capital letter schwa
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0190
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0191
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0192
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0193
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0194
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0195
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0196
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0197
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0198
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+0199
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019A
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019B
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019C
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019D
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019E
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+019F
    {0x01A0, kLetter, kUpperCase, 0, false, 0x01A1},  // latin capital letter o with horn
    {0x01A1, kLetter, kLowerCase, 0, false, 0x01A0},  // latin small letter o with horn
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A2
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A3
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A4
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A5
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A6
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A7
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A8
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01A9
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01AA
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01AB
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01AC
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01AD
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01AE
    {0x01AF, kLetter, kUpperCase, 0, false, 0x01B0},  // latin capital letter u with horn
    {0x01B0, kLetter, kLowerCase, 0, false, 0x01AF},  // latin small letter u with horn
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B1
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B2
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B3
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B4
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B5
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B6
    {0x01B7, kLetter, kUpperCase, 0, false, 0x0292},  // latin capital letter ezh
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B8
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01B9
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BA
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BB
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BC
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BD
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BE
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01BF
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C0
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C1
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C2
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C3
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C4
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C5
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C6
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C7
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C8
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01C9
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01CA
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01CB
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01CC
    {0x01CD, kLetter, kUpperCase, 0, false, 0x01CE},  // latin capital letter a with caron
    {0x01CE, kLetter, kLowerCase, 0, false, 0x01CD},  // latin small letter a with caron
    {0x01CF, kLetter, kUpperCase, 0, false, 0x01D0},  // latin capital letter i with caron
    {0x01D0, kLetter, kLowerCase, 0, false, 0x01CF},  // latin small letter i with caron
    {0x01D1, kLetter, kUpperCase, 0, false, 0x01D2},  // latin capital letter o with caron
    {0x01D2, kLetter, kLowerCase, 0, false, 0x01D1},  // latin small letter o with caron
    {0x01D3, kLetter, kUpperCase, 0, false, 0x01D4},  // latin capital letter u with caron
    {0x01D4, kLetter, kLowerCase, 0, false, 0x01D3},  // latin small letter u with caron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01D5
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01D6
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01D7
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01D8
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01D9
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01DA
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01DB
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01DC
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01DD
    {0x01DE, kLetter, kUpperCase, 0, false, 0x01DF},  // latin capital letter a with diaeresis and macron
    {0x01DF, kLetter, kLowerCase, 0, false, 0x01DE},  // latin small letter a with diaeresis and macron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01E0
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01E1
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01E2
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01E3
    {0x01E4, kLetter, kUpperCase, 0, false, 0x01E5},  // latin capital letter g with stroke
    {0x01E5, kLetter, kLowerCase, 0, false, 0x01E4},  // latin small letter g with stroke
    {0x01E6, kLetter, kUpperCase, 0, false, 0x01E7},  // latin capital letter g with caron
    {0x01E7, kLetter, kLowerCase, 0, false, 0x01E6},  // latin small letter g with caron
    {0x01E8, kLetter, kUpperCase, 0, false, 0x01E9},  // latin capital letter k with caron
    {0x01E9, kLetter, kLowerCase, 0, false, 0x01E8},  // latin small letter k with caron
    {0x01EA, kLetter, kUpperCase, 0, false, 0x01EB},  // latin capital letter o with ogonek
    {0x01EB, kLetter, kLowerCase, 0, false, 0x01EA},  // latin small letter o with ogonek
    {0x01EC, kLetter, kUpperCase, 0, false, 0x01ED},  // latin capital letter o with ogonek and macron
    {0x01ED, kLetter, kLowerCase, 0, false, 0x01EC},  // latin small letter o with ogonek and macron
    {0x01EE, kLetter, kUpperCase, 0, false, 0x01EF},  // latin capital letter ezh with caron
    {0x01EF, kLetter, kLowerCase, 0, false, 0x01EE},  // latin small letter ezh with caron
    {0x01F0, kLetter, kLowerCase, 0, false, 0x0000},  // latin small letter j with caron
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F1
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F2
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F3
    {0x01F4, kLetter, kUpperCase, 0, false, 0x01F5},  // latin capital letter g with acute
    {0x01F5, kLetter, kLowerCase, 0, false, 0x01F4},  // latin small letter g with acute
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F6
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F7
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F8
    {0xFFFF, kNone, kNone, 0, false, 0},  // U+01F9
    {0x01FA, kLetter, kUpperCase, 0, false, 0x01FB},  // latin capital letter a with ring above and acute
    {0x01FB, kLetter, kLowerCase, 0, false, 0x01FA},  // latin small letter a with ring above and acute
    {0x01FC, kLetter, kUpperCase, 0, false, 0x01FD},  // latin capital letter ae with acute
    {0x01FD, kLetter, kLowerCase, 0, false, 0x01FC},  // latin small letter ae with acute
    {0x01FE, kLetter, kUpperCase, 0, false, 0x01FF},  // latin capital letter o with stroke and acute
    {0x01FF, kLetter, kLowerCase, 0, false, 0x01FE},  // latin small letter o with stroke and acute
    {0x0218, kLetter, kUpperCase, 0, false, 0x0219},  // latin capital letter s with comma below
    {0x0219, kLetter, kLowerCase, 0, false, 0x0218},  // latin small letter s with comma below
    {0x021A, kLetter, kUpperCase, 0, false, 0x021B},  // latin capital letter t with comma below
    {0x021B, kLetter, kLowerCase, 0, false, 0x021A},  // latin small letter t with comma below
    {0x021E, kLetter, kUpperCase, 0, false, 0x021F},  // latin capital letter h with caron
    {0x021F, kLetter, kLowerCase, 0, false, 0x021E},  // latin small letter h with caron
    {0x022A, kLetter, kUpperCase, 0, false, 0x022B},  // latin capital letter o with diaeresis and macron
    {0x022B, kLetter, kLowerCase, 0, false, 0x022A},  // latin small letter o with diaeresis and macron
    {0x022E, kLetter, kUpperCase, 0, false, 0x022F},  // latin capital letter o with dot above
    {0x022F, kLetter, kLowerCase, 0, false, 0x022E},  // latin small letter o with dot above
    {0x0230, kLetter, kUpperCase, 0, false, 0x0231},  // latin capital letter o with dot above and macron
    {0x0231, kLetter, kLowerCase, 0, false, 0x0230},  // latin small letter o with dot above and macron
    {0x0232, kLetter, kUpperCase, 0, false, 0x0233},  // latin capital letter y with macron
    {0x0233, kLetter, kLowerCase, 0, false, 0x0232},  // latin small letter y with macron
    {0x0259, kLetter, kLowerCase, 0, false, 0x018F},  // latin small letter schwa
    {0x0292, kLetter, kLowerCase, 0, false, 0x01B7},  // latin small letter ezh
    {0x1E02, kLetter, kUpperCase, 0, false, 0x1E03},  // latin capital letter b with dot above
    {0x1E03, kLetter, kLowerCase, 0, false, 0x1E02},  // latin small letter b with dot above
    {0x1E0A, kLetter, kUpperCase, 0, false, 0x1E0B},  // latin capital letter d with dot above
    {0x1E0B, kLetter, kLowerCase, 0, false, 0x1E0A},  // latin small letter d with dot above
    {0x1E10, kLetter, kUpperCase, 0, false, 0x1E11},  // latin capital letter d with cedilla
    {0x1E11, kLetter, kLowerCase, 0, false, 0x1E10},  // latin small letter d with cedilla
    {0x1E1E, kLetter, kUpperCase, 0, false, 0x1E1F},  // latin capital letter f with dot above
    {0x1E1F, kLetter, kLowerCase, 0, false, 0x1E1E},  // latin small letter f with dot above
    {0x1E20, kLetter, kUpperCase, 0, false, 0x1E21},  // latin capital letter g with macron
    {0x1E21, kLetter, kLowerCase, 0, false, 0x1E20},  // latin small letter g with macron
    {0x1E24, kLetter, kUpperCase, 0, false, 0x1E25},  // latin capital letter h with dot below
    {0x1E25, kLetter, kLowerCase, 0, false, 0x1E24},  // latin small letter h with dot below
    {0x1E26, kLetter, kUpperCase, 0, false, 0x1E27},  // latin capital letter h with diaeresis
    {0x1E27, kLetter, kLowerCase, 0, false, 0x1E26},  // latin small letter h with diaeresis
    {0x1E30, kLetter, kUpperCase, 0, false, 0x1E31},  // latin capital letter k with acute
    {0x1E31, kLetter, kLowerCase, 0, false, 0x1E30},  // latin small letter k with acute
    {0x1E40, kLetter, kUpperCase, 0, false, 0x1E41},  // latin capital letter m with dot above
    {0x1E41, kLetter, kLowerCase, 0, false, 0x1E40},  // latin small letter m with dot above
    {0x1E44, kLetter, kUpperCase, 0, false, 0x1E45},  // latin capital letter n with dot above
    {0x1E45, kLetter, kLowerCase, 0, false, 0x1E44},  // latin small letter n with dot above
    {0x1E56, kLetter, kUpperCase, 0, false, 0x1E57},  // latin capital letter p with dot above
    {0x1E57, kLetter, kLowerCase, 0, false, 0x1E56},  // latin small letter p with dot above
    {0x1E60, kLetter, kUpperCase, 0, false, 0x1E61},  // latin capital letter s with dot above
    {0x1E61, kLetter, kLowerCase, 0, false, 0x1E60},  // latin small letter s with dot above
    {0x1E62, kLetter, kUpperCase, 0, false, 0x1E63},  // latin capital letter s with dot below
    {0x1E63, kLetter, kLowerCase, 0, false, 0x1E62},  // latin small letter s with dot below
    {0x1E6A, kLetter, kUpperCase, 0, false, 0x1E6B},  // latin capital letter t with dot above
    {0x1E6B, kLetter, kLowerCase, 0, false, 0x1E6A},  // latin small letter t with dot above
    {0x1E80, kLetter, kUpperCase, 0, false, 0x1E81},  // latin capital letter w with grave
    {0x1E81, kLetter, kLowerCase, 0, false, 0x1E80},  // latin small letter w with grave
    {0x1E82, kLetter, kUpperCase, 0, false, 0x1E83},  // latin capital letter w with acute
    {0x1E83, kLetter, kLowerCase, 0, false, 0x1E82},  // latin small letter w with acute
    {0x1E84, kLetter, kUpperCase, 0, false, 0x1E85},  // latin capital letter w with diaeresis
    {0x1E85, kLetter, kLowerCase, 0, false, 0x1E84},  // latin small letter w with diaeresis
    {0x1E8C, kLetter, kUpperCase, 0, false, 0x1E8D},  // latin capital letter x with diaeresis
    {0x1E8D, kLetter, kLowerCase, 0, false, 0x1E8C},  // latin small letter x with diaeresis
    {0x1E8E, kLetter, kUpperCase, 0, false, 0x1E8F},  // latin capital letter y with dot above
    {0x1E8F, kLetter, kLowerCase, 0, false, 0x1E8E},  // latin small letter y with dot above
    {0x1E90, kLetter, kUpperCase, 0, false, 0x1E91},  // latin capital letter z with circumflex
    {0x1E91, kLetter, kLowerCase, 0, false, 0x1E90},  // latin small letter z with circumflex
    {0x1E92, kLetter, kUpperCase, 0, false, 0x1E93},  // latin capital letter z with dot below
    {0x1E93, kLetter, kLowerCase, 0, false, 0x1E92},  // latin small letter z with dot below
    {0x1E9E, kLetter, kUpperCase, 0, false, 0x00DF},  // latin capital letter sharp s
    {0x1EA0, kLetter, kUpperCase, 0, false, 0x1EA1},  // latin capital letter a with dot below
    {0x1EA1, kLetter, kLowerCase, 0, false, 0x1EA0},  // latin small letter a with dot below
    {0x1EA2, kLetter, kUpperCase, 0, false, 0x1EA3},  // latin capital letter a with hook above
    {0x1EA3, kLetter, kLowerCase, 0, false, 0x1EA2},  // latin small letter a with hook above
    {0x1EA4, kLetter, kUpperCase, 0, false, 0x1EA5},  // latin capital letter a with circumflex and acute
    {0x1EA5, kLetter, kLowerCase, 0, false, 0x1EA4},  // latin small letter a with circumflex and acute
    {0x1EA6, kLetter, kUpperCase, 0, false, 0x1EA7},  // latin capital letter a with circumflex and grave
    {0x1EA7, kLetter, kLowerCase, 0, false, 0x1EA6},  // latin small letter a with circumflex and grave
    {0x1EAA, kLetter, kUpperCase, 0, false, 0x1EAB},  // latin capital letter a with circumflex and tilde
    {0x1EAB, kLetter, kLowerCase, 0, false, 0x1EAA},  // latin small letter a with circumflex and tilde
    {0x1EAC, kLetter, kUpperCase, 0, false, 0x0000},  // latin capital letter a with circumflex and dot below
    {0x1EAE, kLetter, kUpperCase, 0, false, 0x1EAF},  // latin capital letter a with breve and acute
    {0x1EAF, kLetter, kLowerCase, 0, false, 0x1EAE},  // latin small letter a with breve and acute
    {0x1EB0, kLetter, kUpperCase, 0, false, 0x1EB1},  // latin capital letter a with breve and grave
    {0x1EB1, kLetter, kLowerCase, 0, false, 0x1EB0},  // latin small letter a with breve and grave
    {0x1EB2, kLetter, kUpperCase, 0, false, 0x1EB3},  // latin capital letter a with breve and hook above
    {0x1EB3, kLetter, kLowerCase, 0, false, 0x1EB2},  // latin small letter a with breve and hook above
    {0x1EB4, kLetter, kUpperCase, 0, false, 0x1EB5},  // latin capital letter a with breve and tilde
    {0x1EB5, kLetter, kLowerCase, 0, false, 0x1EB4},  // latin small letter a with breve and tilde
    {0x1EB6, kLetter, kUpperCase, 0, false, 0x1EB7},  // latin capital letter a with breve and dot below
    {0x1EB7, kLetter, kLowerCase, 0, false, 0x1EB6},  // latin small letter a with breve and dot below
    {0x1EB8, kLetter, kUpperCase, 0, false, 0x1EB9},  // latin capital letter e with dot below
    {0x1EB9, kLetter, kLowerCase, 0, false, 0x1EB8},  // latin small letter e with dot below
    {0x1EBA, kLetter, kUpperCase, 0, false, 0x1EBB},  // latin capital letter e with hook above
    {0x1EBB, kLetter, kLowerCase, 0, false, 0x1EBA},  // latin small letter e with hook above
    {0x1EBC, kLetter, kUpperCase, 0, false, 0x1EBD},  // latin capital letter e with tilde
    {0x1EBD, kLetter, kLowerCase, 0, false, 0x1EBC},  // latin small letter e with tilde
    {0x1EBE, kLetter, kUpperCase, 0, false, 0x1EBF},  // latin capital letter e with circumflex and acute
    {0x1EBF, kLetter, kLowerCase, 0, false, 0x1EBE},  // latin small letter e with circumflex and acute
    {0x1EC0, kLetter, kUpperCase, 0, false, 0x1EC1},  // latin capital letter e with circumflex and grave
    {0x1EC1, kLetter, kLowerCase, 0, false, 0x1EC0},  // latin small letter e with circumflex and grave
    {0x1EC4, kLetter, kUpperCase, 0, false, 0x1EC5},  // latin capital letter e with circumflex and tilde
    {0x1EC5, kLetter, kLowerCase, 0, false, 0x1EC4},  // latin small letter e with circumflex and tilde
    {0x1EC6, kLetter, kUpperCase, 0, false, 0x1EC7},  // latin capital letter e with circumflex and dot below
    {0x1EC7, kLetter, kLowerCase, 0, false, 0x1EC6},  // latin small letter e with circumflex and dot below
    {0x1EC8, kLetter, kUpperCase, 0, false, 0x1EC9},  // latin capital letter i with hook above
    {0x1EC9, kLetter, kLowerCase, 0, false, 0x1EC8},  // latin small letter i with hook above
    {0x1ECA, kLetter, kUpperCase, 0, false, 0x1ECB},  // latin capital letter i with dot below
    {0x1ECB, kLetter, kLowerCase, 0, false, 0x1ECA},  // latin small letter i with dot below
    {0x1ECC, kLetter, kUpperCase, 0, false, 0x1ECD},  // latin capital letter o with dot below
    {0x1ECD, kLetter, kLowerCase, 0, false, 0x1ECC},  // latin small letter o with dot below
    {0x1ECE, kLetter, kUpperCase, 0, false, 0x1ECF},  // latin capital letter o with hook above
    {0x1ECF, kLetter, kLowerCase, 0, false, 0x1ECE},  // latin small letter o with hook above
    {0x1ED0, kLetter, kUpperCase, 0, false, 0x1ED1},  // latin capital letter o with circumflex and acute
    {0x1ED1, kLetter, kLowerCase, 0, false, 0x1ED0},  // latin small letter o with circumflex and acute
    {0x1ED2, kLetter, kUpperCase, 0, false, 0x1ED3},  // latin capital letter o with circumflex and grave
    {0x1ED3, kLetter, kLowerCase, 0, false, 0x1ED2},  // latin small letter o with circumflex and grave
    {0x1ED6, kLetter, kUpperCase, 0, false, 0x1ED7},  // latin capital letter o with circumflex and tilde
    {0x1ED7, kLetter, kLowerCase, 0, false, 0x1ED6},  // latin small letter o with circumflex and tilde
    {0x1ED8, kLetter, kUpperCase, 0, false, 0x1ED9},  // latin capital letter o with circumflex and dot below
    {0x1ED9, kLetter, kLowerCase, 0, false, 0x1ED8},  // latin small letter o with circumflex and dot below
    {0x1EDA, kLetter, kUpperCase, 0, false, 0x1EDB},  // latin capital letter o with horn and acute
    {0x1EDB, kLetter, kLowerCase, 0, false, 0x1EDA},  // latin small letter o with horn and acute
    {0x1EDC, kLetter, kUpperCase, 0, false, 0x1EDD},  // latin capital letter o with horn and grave
    {0x1EDD, kLetter, kLowerCase, 0, false, 0x1EDC},  // latin small letter o with horn and grave
    {0x1EE4, kLetter, kUpperCase, 0, false, 0x1EE5},  // latin capital letter u with dot below
    {0x1EE5, kLetter, kLowerCase, 0, false, 0x1EE4},  // latin small letter u with dot below
    {0x1EE6, kLetter, kUpperCase, 0, false, 0x1EE7},  // latin capital letter u with hook above
    {0x1EE7, kLetter, kLowerCase, 0, false, 0x1EE6},  // latin small letter u with hook above
    {0x1EE8, kLetter, kUpperCase, 0, false, 0x1EE9},  // latin capital letter u with horn and acute
    {0x1EE9, kLetter, kLowerCase, 0, false, 0x1EE8},  // latin small letter u with horn and acute
    {0x1EEA, kLetter, kUpperCase, 0, false, 0x1EEB},  // latin capital letter u with horn and grave
    {0x1EEB, kLetter, kLowerCase, 0, false, 0x1EEA},  // latin small letter u with horn and grave
    {0x1EEC, kLetter, kUpperCase, 0, false, 0x1EED},  // latin capital letter u with horn and hook above
    {0x1EED, kLetter, kLowerCase, 0, false, 0x1EEC},  // latin small letter u with horn and hook above
    {0x1EEE, kLetter, kUpperCase, 0, false, 0x1EEF},  // latin capital letter u with horn and tilde
    {0x1EEF, kLetter, kLowerCase, 0, false, 0x1EEE},  // latin small letter u with horn and tilde
    {0x1EF0, kLetter, kUpperCase, 0, false, 0x1EF1},  // latin capital letter u with horn and dot below
    {0x1EF1, kLetter, kLowerCase, 0, false, 0x1EF0},  // latin small letter u with horn and dot below
    {0x1EF2, kLetter, kUpperCase, 0, false, 0x1EF3},  // latin capital letter y with grave
    {0x1EF3, kLetter, kLowerCase, 0, false, 0x1EF2},  // latin small letter y with grave
    {0x1EF4, kLetter, kUpperCase, 0, false, 0x1EF5},  // latin capital letter y with dot below
    {0x1EF5, kLetter, kLowerCase, 0, false, 0x1EF4},  // latin small letter y with dot below
    {0x1EF6, kLetter, kUpperCase, 0, false, 0x1EF7},  // latin capital letter y with hook above
    {0x1EF7, kLetter, kLowerCase, 0, false, 0x1EF6},  // latin small letter y with hook above
    {0x1EF8, kLetter, kUpperCase, 0, false, 0x1EF9},  // latin capital letter y with tilde
    {0x1EF9, kLetter, kLowerCase, 0, false, 0x1EF8},  // latin small letter y with tilde
    {0x20AC, kSymbol, kCurrencySymbol, 164, true, 0x0000},  // euro sign
    {0xFFFF, kNone, kNone, 0, false, 0},  // end of the table
}};
// clang-format on

}  // namespace tavo::util
