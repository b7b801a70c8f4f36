#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

class Darstellung;
class DarstellungsInformation;
struct FormatCheckContext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

/// The format of one field: its formal check, its published format properties, conversion between display
/// and internal form, and the order of its values. A format is owned by its field and immutable.
class IFormatDefinition {
public:
    /// Results of `pruefe`.
    static constexpr std::int32_t PRUEFUNG_GUELTIG = 0;
    static constexpr std::int32_t PRUEFUNG_FEHLER = 1;
    /// The only fault reported was "testIDNummer".
    static constexpr std::int32_t PRUEFUNG_NUR_TEST_ID_NUMMER = 2;

    /// Results of `getFormatArt`.
    static constexpr std::int32_t FORMATART_ZAHL = 0;
    static constexpr std::int32_t FORMATART_STRING = 1;  ///< also the enumerations
    static constexpr std::int32_t FORMATART_DATUM = 2;
    static constexpr std::int32_t FORMATART_DATUM_BEREICH = 3;
    static constexpr std::int32_t FORMATART_JA = 4;
    static constexpr std::int32_t FORMATART_JA_NEIN = 5;
    static constexpr std::int32_t FORMATART_VORDEFINIERT = 6;

    virtual ~IFormatDefinition() = default;

    /// Checks the value of the context and reports each fault itself, at most one per value, through the
    /// context's sink unless the context says not to. Faults of the value are never thrown; a fault of the
    /// configuration is (std::runtime_error).
    virtual std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const = 0;

    /// The format property stored under a format key, or the empty value for a key that the format does not
    /// know. The reference stays valid as long as the format lives.
    virtual const boost::any& getWert(const std::string& key) const = 0;

    /// A sample value for messages in the given notation; empty for formats that have none.
    virtual std::string getFormatBeispiel(const DarstellungsInformation& darstellung,
                                          const IMetaDataValidierung* meta) const = 0;

    virtual std::int32_t getFormatArt() const = 0;

    /// The value converted to display form (`zurDarstellung`) or from it to the internal form. An empty value
    /// comes back unchanged. Only a predefined type reads the reference data, which may be null.
    /// A value that passed `pruefe` converts; any other may raise std::runtime_error.
    virtual std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                                    const IDefdatenSteuernummer* defdaten) const = 0;

    /// -1 when `a` orders before `b`, 1 when after, 0 when equal, by the format's own order.
    virtual std::int32_t vergleiche(const std::string& a, const std::string& b) const = 0;
};

}  // namespace vindelrules_39_0
