#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/model/FehlerKeys.h"

namespace vindelrules_39_0 {

struct FormatCheckContext;

/// The German texts of formal errors: by message number for the checks of the runtime and the formats, by
/// error key and verifier code for the predefined types. A text names its field with the placeholder
/// "$<fieldName>$" and the format's values with placeholders of their own, which the reporter replaces.
/// Stateless; any thread may use it.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    /// The highest message number.
    static constexpr std::int32_t kLetzteNummer = 85;

    /// The text of a verifier's code under its key; the empty text for code 0 whatever the key.
    /// Throws std::runtime_error for a key or a code that has no text.
    virtual std::string getFeldtypText(const std::string& key, std::int32_t code) const;

    /// The text of a message number; 0 gives the empty text. Throws std::runtime_error outside 0 to 85.
    virtual std::string getFehlerText(std::int32_t nummer) const;
};

/// The texts of the pre-filled-return mode: a few messages and one verifier text say the same thing in other
/// words; everything else is the default text.
class LompFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFeldtypText(const std::string& key, std::int32_t code) const override;
    std::string getFehlerText(std::int32_t nummer) const override;
};

/// Message numbers that the formats name directly; the number formats choose theirs from tables.
namespace Meldung {
inline constexpr std::int32_t kStelligkeitZuLang = 6;
inline constexpr std::int32_t kStringZuKurz = 46;
inline constexpr std::int32_t kStringZuLang = 47;
inline constexpr std::int32_t kStringMitNewline = 48;
inline constexpr std::int32_t kJaNeinFalsch = 49;
inline constexpr std::int32_t kJaFalsch = 50;
inline constexpr std::int32_t kDatumFormatFalsch = 51;
inline constexpr std::int32_t kDatumVor1900 = 52;
inline constexpr std::int32_t kBereichFormatFalsch = 63;
inline constexpr std::int32_t kBereichEndeVorAnfang = 64;
inline constexpr std::int32_t kBereichVor1900 = 65;
inline constexpr std::int32_t kEnumerationWertUngueltig = 85;
}  // namespace Meldung

/// The message text of the default lookup, or of the pre-filled-return lookup when `lomp` is set.
std::string lookupFormatErrorText(std::int32_t nummer, bool lomp);

/// The verifier text of (key, code) from the default lookup, or from the pre-filled-return lookup.
std::string lookupPredefinedTypeErrorText(const std::string& key, std::int32_t code, bool lomp);

/// Every "<fieldName>" replaced by the text of the context's identifier as its data set writes it.
/// The texts write "$<fieldName>$", so the identifier ends up between dollar signs.
std::string substituteFieldName(const std::string& text, const FormatCheckContext& kontext);

/// For the error texts of format records: every "$Feld.Wert$" replaced by the context's value, then every
/// "$Feld$" by the identifier text between dollar signs. The order is the texts' contract: a value that
/// itself holds "$Feld$" is replaced as well.
std::string substituteFieldValueMarkers(const std::string& text, const FormatCheckContext& kontext);

}  // namespace vindelrules_39_0
