#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaEntity.h"

namespace vindelrules_39_0 {

class Darstellung;
class MetaDatenartVZApp;

/// What a field's single-value check answers when it did not check: the value's predefined type needs the
/// host's reference data, and none were given.
enum class ValidType : std::int32_t { NICHT_GEPRUEFT = 0 };

/// The Sachbereich and Kennzahl of a field by its indices, one index per level of "MaxIndices".
using SbKzTabelle = std::map<Indices, std::pair<std::string, std::string>>;

/// The meta object of one field: the properties of its record, its format (which it owns and through which
/// it answers the format keys), the check of a single value and the conversion between display and
/// internal form. Built and completed by its data type, which it must not outlive; then only read, so any
/// number of threads may use it.
class MetaFeld : public IMetaFeld {
public:
    /// Throws std::runtime_error naming the path for a format kind that the format factory does not know.
    MetaFeld(const MetaDatenartVZApp& datenart, const FeldDaten& daten);
    ~MetaFeld() override;

    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override { return store_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    /// Format keys (also "Zusatzpruefung") are answered by the format; "Pflichtfeld" and
    /// "VordruckPflichtfeld" answer whether the field is mandatory at any index other than 0.
    const boost::any& getWert(const std::string& key) const override;
    /// KEY_Validierung with a value (and optionally the host's `const IDefdatenSteuernummer*`) answers true
    /// when the value passes, the ValidType 0 when the field's predefined type needs reference data that
    /// were not given; it throws std::runtime_error for a value that fails. "MaxLaenge" and "MinLaenge"
    /// with a DarstellungsInformation answer the lengths in that notation for dates and yes/no fields.
    /// "WertZuordnung" with a text answers the data type's value assignment of the field for it (an empty
    /// map when none); "WertTransformation" answers a value of this field in another field's form
    /// (FeldTransformation.h).
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override;
    const std::string& ermittleSbKzText(const Indices& indices, const std::string& wert) const override;
    const std::string& ermittleSbKz(const Indices& indices, const std::string& wert) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

    const std::string& getPfad() const noexcept { return pfad_; }
    const std::string& getUniqueName() const noexcept { return uniqueName_; }
    std::int32_t getInterneNr() const noexcept { return interneNr_; }
    std::int32_t getMaxZeile() const noexcept { return maxZeile_; }
    const Indices& getMaxIndices() const noexcept { return maxIndices_; }
    const IFormatDefinition& getFormat() const noexcept { return *format_; }
    const std::string& getFeldtyp() const noexcept { return feldtyp_; }
    /// The first indices at which the record makes the field mandatory, as stored.
    const Indices& getPflichtIndizes() const noexcept { return pflichtIndizes_; }
    const Indices& getVordruckPflichtIndizes() const noexcept { return vordruckPflichtIndizes_; }
    bool istExplicitlyMandatory() const noexcept { return explicitlyMandatory_; }
    bool istIndexFeld() const noexcept { return indexFeld_; }

    // Building, by the data type.
    /// "MaxIndices" from the repeating groups above the field, and "SbKz" from the record; called once the
    /// field belongs to its group. Throws std::runtime_error when a record gives too few indices.
    void vervollstaendige(const FeldDaten& daten);
    /// Resolves the field named by "IndexFieldRequired4SbKzQuery"; called once all fields exist.
    void loeseVerweiseAuf();

private:
    /// The value's check against the format, with a throw-away data set and sink. Answers the text of the
    /// first error, empty when the value passes.
    std::string pruefeWert(const std::string& wert, const Darstellung& darstellung, const std::string& idName,
                           std::int32_t nummer, const IDefdatenSteuernummer* defdaten, std::int32_t* ergebnis) const;
    boost::any pruefeValidierung(const std::vector<boost::any>& parameter) const;
    boost::any laengeIn(const std::string& key, const std::vector<boost::any>& parameter) const;
    const std::pair<std::string, std::string>& sbKzEintrag(const Indices& indices, const std::string& wert) const;
    bool brauchtDefdaten() const;

    const MetaDatenartVZApp& datenart_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity store_;
    std::string name_;
    std::string pfad_;
    std::string uniqueName_;
    std::string feldtyp_;
    std::int32_t interneNr_;
    std::int32_t maxZeile_;
    Indices pflichtIndizes_;
    Indices vordruckPflichtIndizes_;
    Indices maxIndices_;
    bool explicitlyMandatory_;
    bool indexFeld_;
    std::string indexFeldVerweis_;
    std::optional<Indices> sbKzRepetition1_;
    SbKzTabelle sbKz_;

    // Values derived from the record and the format, answered in place of the stored ones. They are
    // computed while the model is built, so that reading a field never writes.
    boost::any nameWert_;
    boost::any pflichtfeldWert_;
    boost::any vordruckPflichtfeldWert_;
    boost::any indexFeldWert_;
    boost::any kategorienWert_;
    boost::any fehlertextWert_;
    boost::any minLaengeWert_;
    boost::any maxLaengeWert_;
};

}  // namespace vindelrules_39_0
