#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The constant records from which the tables of a data type describe the format of each field. A text is
// a null-terminated UTF-8 text (null reads as empty); a list is an array of texts ended by a null pointer
// (a null list reads as empty). Limits of -1 mean none.
namespace vindelrules_39_0 {

/// Plain numbers and money amounts.
struct FormatDatenZahl {
    bool vorzeichen = false;  ///< a "-" is allowed
    bool nullErlaubt = true;
    bool fuehrendeNullen = false;
    std::int32_t vorkommastellen = -1;
    std::int32_t nachkommastellen = -1;
    std::int32_t maxNachkommastellen = -1;
    std::int32_t minLaengeGeprueft = -1;  ///< the limit the check applies, in bytes
    std::int32_t minLaenge = -1;          ///< the limit published as "MinLaenge"
    std::int32_t maxLaengeGeprueft = -1;
    std::int32_t maxLaenge = -1;
    std::int32_t betragsArt = 0;  ///< 0 a plain number, else a money amount
    const char* minWert = "";
    const char* maxWert = "";
};

/// Free text.
struct FormatDatenString {
    std::int32_t minLaengeGeprueft = -1;  ///< in characters; below 1 none
    std::int32_t maxLaengeGeprueft = -1;
    std::int32_t minLaenge = -1;
    std::int32_t maxLaenge = -1;
    const char* muster = "";         ///< a regular expression the whole value must match; empty for none
    const char* fehlertext = "";     ///< the text of a value that misses the pattern
    bool zeilenumbruch = false;      ///< line breaks allowed
    bool noValueValidation = false;  ///< the value is not checked at all
};

/// A closed list of values.
struct FormatDatenEnumeration {
    const char* fehlertext = "";
    const char* const* werte = nullptr;
    const char* const* oberflaechenwerte = nullptr;  ///< display texts by position; may be null
    const char* const* kategorieNamen = nullptr;     ///< may be null
    /// Row by row: the values of all categories for the first value, then for the second, and so on.
    const char* const* kategorieWerte = nullptr;
    const char* sValue = "";
};

/// A list of proposals; any text is allowed.
struct FormatDatenNichtAbgeschlosseneEnumeration {
    std::int32_t maxLaenge = -1;
    const char* const* werte = nullptr;
};

/// A date with the internal pattern, such as "yyyyMMdd" or "yyyy".
struct FormatDatenDatum {
    const char* muster = "";
    bool jahrPruefung = false;        ///< the year must not lie before 1900
    std::int32_t teilBekanntArt = 0;  ///< 0 known, 1 day, 2 month, 3 year may be unknown
};

/// A range of two dates of one pattern.
struct FormatDatenDatumBereich {
    const char* muster = "";
    bool jahrPruefung = false;
    const char* trenner = "";
    std::int32_t jahreswechsel = 0;  ///< see Jahreswechsel
};

struct FormatDatenJa {
    const char* wahr = "";
};

struct FormatDatenJaNein {
    const char* wahr = "";
    const char* falsch = "";
};

/// A predefined type of the tax administration, by name.
struct FormatDatenVordefiniert {
    std::int32_t minLaenge = -1;
    std::int32_t maxLaenge = -1;
    const char* typName = "";
};

/// The text of a record field; a null pointer reads as the empty text.
inline std::string textAus(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

/// The texts of a record list up to its null end; a null list reads as empty.
std::vector<std::string> listeAus(const char* const* liste);

}  // namespace vindelrules_39_0
