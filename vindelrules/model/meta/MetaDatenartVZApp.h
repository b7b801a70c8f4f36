#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaEntity.h"

namespace vindelrules_39_0 {

class IXMLReader;
class IXMLWriter;
class IZuordnungsDefinition;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;

/// The meta model of one data type and year, built once from its tables and then only read. It owns its
/// containers, fields and rules, the validation view, and the payload reader and writer stored in it.
/// Beside the keyed interface it offers typed accessors, which answer the same objects.
///
/// Construction checks the tables: a group, field or rule whose parent group is missing (parents come
/// first), a path given twice, a field with an unknown format kind and a rule whose nested field reference
/// names no field raise std::runtime_error naming the path; a year of date completion outside 1400 to
/// 10000 raises std::out_of_range.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    MetaDatenartVZApp(const DatenartVZAppDaten& daten, std::span<const FeldDaten> felder,
                      std::span<const RegelDaten> regeln, std::span<const ContainerDaten> container);
    ~MetaDatenartVZApp() override;

    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    /// The keys answered: all data-type keys except the value-transfer keys that a data type which is no
    /// source of transfers does not serve.
    const std::set<std::string>& getSchluessel() const override { return beantwortet_; }
    /// Anwendung, Datenart, the year (or else the application version) and the runtime version, joined
    /// by "_".
    const std::string& getName() const override { return name_; }
    /// Throws std::runtime_error for the keys that need parameters, and for the value-transfer keys of a
    /// data type that is no source of transfers.
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override;

    // Completion by the rule set right after construction. The model keeps reader and writer as long as
    // it lives and publishes them under "XMLReader" and "XMLWriter".
    void setXMLReader(std::shared_ptr<const IXMLReader> reader);
    void setXMLWriter(std::shared_ptr<const IXMLWriter> writer);
    void setAdditivPflichtfeld(const std::vector<MetaLokalePflichtInfo>& regeln);
    /// The value-transfer definition of a data type that its tables mark as a source of transfers; with it
    /// the model serves "ZuordnungEinfuelldaten" and "ZuordnungBenoetigteZielFelder" and names the target data
    /// type under "ZielDatenart". The model keeps it as long as it lives.
    void setZuordnungsDefinition(std::shared_ptr<const IZuordnungsDefinition> definition);
    /// The value assignment that the field of `feldPfad` answers to "WertZuordnung" with `parameter`.
    void setWertZuordnung(const std::string& feldPfad, const std::string& parameter,
                          std::map<std::string, std::string> zuordnung);

    // Typed accessors. A lookup that finds nothing answers null.
    /// A path (beginning with "/") among the paths, any other text among the unique names.
    const MetaFeld* feld(const std::string& pfadOderName) const;
    /// Through the unique-name-to-path map when the field names are unique, else among the unique names.
    const MetaFeld* feldEindeutig(const std::string& uniqueName) const;
    const MetaFeld* feldNachUniqueName(const std::string& uniqueName) const;
    const MetaFeld* feldNachNummer(std::int32_t interneNr) const;
    const MetaContainer* container(const std::string& pfad) const;
    /// A rule path, else a rule name.
    const MetaRegel* regel(const std::string& pfadOderName) const;

    /// The validation view. The rule set sets the legal characters through it once, before the first run.
    IMetaDataValidierung& getValidierungsSicht();
    const IMetaDataValidierung& getValidierungsSicht() const;

    const DatenartVZAppDaten& getDaten() const noexcept { return daten_; }
    /// "VZ" as text; empty when the year is 0.
    const std::string& getVZText() const noexcept { return vzText_; }
    /// The year with which a single value is checked: the year of "VZ", 2000 when there is none.
    std::int32_t getPruefJahr() const noexcept { return daten_.vz != 0 ? daten_.vz : 2000; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const noexcept { return vzFuerDatumsErgaenzung_; }
    const std::vector<std::string>& getUSBIndexFeldnamen() const noexcept { return usbIndexFeldnamen_; }
    bool hatIndexFelder() const noexcept { return hatIndexFelder_; }
    const SortInfo& getSortInfo() const noexcept { return sortInfo_; }
    /// The MaxUSB of the root group of a group path or field unique name; NUMBER_NONE when none.
    std::int32_t getMaxUSB(const std::string& name) const;
    /// The fields in table order.
    const std::vector<const MetaFeld*>& getFelder() const noexcept { return felderInOrdnung_; }
    /// The fields mandatory by the tables; a field may stand twice.
    const std::vector<const MetaFeld*>& getPflichtFelder() const noexcept { return pflichtFelder_; }
    /// The fields mandatory on the form of a root group; empty for a root without such fields.
    const std::vector<const MetaFeld*>& getVordruckPflichtFelder(const std::string& wurzel) const;
    const std::vector<MetaLokalePflichtInfo>& getAdditivPflichtfeld() const noexcept { return additivPflichtfeld_; }
    /// The value assignment of a field for a parameter text; empty when none was stored.
    const std::map<std::string, std::string>& getWertZuordnung(const std::string& feldPfad,
                                                               const std::string& parameter) const;

    /// The fields that are mandatory together with the given ones ("PflichtFelder"), each once, in the
    /// order of internal identifiers; nothing when the set is empty or carries different numbers. Throws
    /// std::invalid_argument "Feld <name> in Regelmenge nicht definiert" for an unknown field.
    std::optional<std::vector<RtExternalIdentifier>> pflichtFelderZu(const IdentifierSet& vorhanden) const;

private:
    void baueContainer(std::span<const ContainerDaten> container);
    void baueFelder(std::span<const FeldDaten> felder);
    void baueRegeln(std::span<const RegelDaten> regeln);
    void speichereEigenschaften();
    MetaContainer& elternContainer(const std::string& pfad);
    void pruefeQuellDatenart(const std::string& key) const;
    boost::any pflichtFelderAntwort(const std::vector<boost::any>& parameter) const;

    DatenartVZAppDaten daten_;
    MetaEntity store_;
    std::string name_;
    std::string vzText_;
    boost::posix_time::ptime vzFuerDatumsErgaenzung_;
    std::set<std::string> beantwortet_;

    std::map<std::string, std::unique_ptr<MetaContainer>> containerNachPfad_;
    std::vector<MetaContainer*> wurzeln_;
    std::map<std::string, const MetaContainer*> wurzelNachName_;

    // The fields by path and by name are asked for every value that a run touches, and paths share long
    // prefixes: hashed, a lookup reads each path once instead of comparing it along a tree. What walks them
    // does not depend on their order; felderInOrdnung_ keeps the order of definition.
    std::unordered_map<std::string, std::unique_ptr<MetaFeld>> felderNachPfad_;
    std::vector<const MetaFeld*> felderInOrdnung_;
    std::unordered_map<std::string, const MetaFeld*> felderNachUniqueName_;
    std::map<std::int32_t, const MetaFeld*> felderNachNummer_;
    std::unordered_map<std::string, std::string> pfadNachUniqueName_;
    std::map<std::string, std::vector<const MetaFeld*>> felderNachWurzel_;
    std::vector<const MetaFeld*> pflichtFelder_;
    std::map<std::string, std::vector<const MetaFeld*>> vordruckPflichtFelder_;

    std::map<std::string, std::unique_ptr<MetaRegel>> regelnNachPfad_;
    std::map<std::string, const MetaRegel*> regelnNachName_;

    std::vector<std::string> usbIndexFeldnamen_;
    bool hatIndexFelder_ = false;
    std::unordered_map<std::string, std::int32_t> maxUSBNachName_;
    SortInfo sortInfo_;
    std::vector<MetaLokalePflichtInfo> additivPflichtfeld_;

    std::shared_ptr<const IXMLReader> reader_;
    std::shared_ptr<const IXMLWriter> writer_;
    std::unique_ptr<MetaDataValidierungIntern> sicht_;
    std::shared_ptr<const IZuordnungsDefinition> zuordnungsDefinition_;
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen_;
};

}  // namespace vindelrules_39_0
