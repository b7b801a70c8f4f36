#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "vindelrules/model/transform/Konvertierungsart.h"

namespace vindelrules_39_0 {

class IMetaFeld;

/// Converts a value of a source field into the form of a target field, by a conversion kind. One instance
/// per family of source field types (`wertTransformationFuerFeldtyp`); instances keep no state and may be
/// used by any number of threads. Callers go through `wandle`, which also checks the kind.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    /// The value in the target's form. Throws std::runtime_error for a kind or value that does not convert.
    virtual std::string transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;

    /// The kinds that this family supports.
    virtual const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const = 0;
};

/// "String" and "NichtAbgeschlosseneEnumeration": TRUNCATE cuts the value to the target's "MaxLaenge"
/// characters; everything else keeps it.
class WertTransformationString : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// "Zahl", "GeldBetragOhneCent", "GeldBetragMitCent": rounding and turning the sign, written in the target's
/// decimal places and separator.
class WertTransformationZahl : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// "Datum": the day, month and year of the source pattern rewritten in the target pattern; FOLGE_JAHR moves
/// the date into the following year. Targets that are no dates keep the value.
class WertTransformationDatum : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;

protected:
    /// A date from one pattern (letters J, M, T) into another. Throws std::invalid_argument when the source
    /// pattern lacks a part that the target needs or the value is too short for it.
    static std::string wandleDatum(const std::string& wert, const std::string& quellMuster,
                                   const std::string& zielMuster, bool folgeJahr);
};

/// "DatumBereich": both dates of a range rewritten, with the target's separator between them.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// "Ja": the source's true text becomes the target's.
class WertTransformationJa : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// "JaNein": the source's true and false texts become the target's.
class WertTransformationJaNein : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// "Enumeration": WERTE_ZUORDNUNG maps the value through the source's "WertZuordnung" for the target.
class WertTransformationEnumeration : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// The predefined types: the value stays as it is.
class WertTransformationVordefiniert : public WertTransformation {
public:
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
    const std::set<std::int32_t>& getUnterstuetzteKonvertierungsarten() const override;
};

/// The transformation for a source "Feldtyp". Throws std::runtime_error
/// "Der Feldtyp '<typ>' wird nicht unterstuetzt." for a type outside the families.
const WertTransformation& wertTransformationFuerFeldtyp(const std::string& feldtyp);

/// The value converted from the source field into the target field: KONSTANTE_ZUORDNUNG gives the constant
/// for every family; another kind must be supported by the source's family, else std::runtime_error.
std::string wandle(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                   const IMetaFeld& ziel);

}  // namespace vindelrules_39_0
