/*
 * Builds the linked model of groups, fields and rules from the constant tables and answers lookups
 * on it by path, name or number. The constructor works in a fixed order, because fields need their
 * groups, rules are created against the finished fields, and the keyed store takes values gathered
 * on the way. The maps by path own the objects, while the other maps and lists hold plain pointers
 * to them. The setters complete the model later by writing to the same store; the lookups at the
 * end change nothing.
 */
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaDataValidierungIntern.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaLokalePflichtInfo.h"
#include "vindelrules/model/meta/MetaPfad.h"
#include "vindelrules/model/meta/MetaRegel.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

namespace vindelrules_39_0 {

namespace {

// The keys that only a source of value transfers serves, and those that also need the second flag.
constexpr const char* kNurQuellDatenart[] = {KEY_ZuordnungReferenzierteQuellfelder, KEY_ZuordnungBenoetigteZielFelder};
constexpr const char* kNurMitUebernahme[] = {KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten};

// The object under a key of a map of pointers, owning or not; null when there is none.
template <class Karte>
auto finde(const Karte& karte, const std::string& key) -> decltype(&*karte.begin()->second) {
    const auto it = karte.find(key);
    // Dereferencing and taking the address again turns an owning and a plain pointer alike into a
    // plain one. Entries must therefore not be null.
    return it == karte.end() ? nullptr : &*it->second;
}

// Midnight of 1 January. The year is tested before the date library sees it, which would take it modulo 2^16.
boost::posix_time::ptime neujahr(std::int32_t jahr) {
    // Without this test 67560 would pass the cast below as 2024. A table that leaves the year of
    // date completion at its default of 0 is rejected here too.
    if (jahr < 1400 || jahr > 10000) throw std::out_of_range("Year is out of valid range: 1400..10000");
    return boost::posix_time::ptime(boost::gregorian::date(static_cast<unsigned short>(jahr), 1, 1));
}

}  // namespace

// The parameters are read only during construction, as the properties are copied into daten_ first
// and the later methods use that copy.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartVZAppDaten& daten, std::span<const FeldDaten> felder,
                                     std::span<const RegelDaten> regeln, std::span<const ContainerDaten> container)
    : daten_(daten),
      store_(kSchluesselDatenart),
      vzText_(daten.vz != 0 ? std::to_string(daten.vz) : std::string()),
      vzFuerDatumsErgaenzung_(neujahr(daten.vzFuerDatumsErgaenzung)) {
    // Set in the body because name_ is declared before vzText_ and would be initialised before it.
    // With anwendung "A", datenart "B", vz 2023, vzBasiert true and vrVersion "39" the name is
    // "A_B_2023_39".
    name_ = daten.anwendung + "_" + daten.datenart + "_" + (daten.vzBasiert ? vzText_ : daten.appVersion) + "_" +
            daten.vrVersion;
    baueContainer(container);
    baueFelder(felder);
    // The groups are built before the fields, so a root can at first keep only the path of its USB
    // index field. Now that the fields exist, the path is resolved to the object.
    for (MetaContainer* wurzel : wurzeln_) {
        const std::string& pfad = wurzel->getUSBIndexFeldPfad();
        const MetaFeld* usbFeld = pfad.empty() ? nullptr : finde(felderNachPfad_, pfad);
        // The name comes from the path, not from the field found, so it is listed even when the
        // lookup gave null.
        if (!pfad.empty()) usbIndexFeldnamen_.push_back(metapfad::letzterTeil(pfad));
        wurzel->setUSBIndexFeld(usbFeld);
    }
    baueRegeln(regeln);
    for (const SortInfoDaten& sortierung : daten.sortInfo) {
        // Several records for the same group are joined, their keys following one another in table
        // order.
        auto& eintrag = sortInfo_[sortierung.gruppe];
        eintrag.insert(eintrag.end(), sortierung.felder.begin(), sortierung.felder.end());
    }
    // Has to wait until sub-groups, fields and rules have all been added, so that each group works
    // on its complete content.
    for (auto& [pfad, gruppe] : containerNachPfad_) gruppe->speichereListen();
    for (const auto& [wurzel, felderDerWurzel] : felderNachWurzel_) {
        // The index operator creates the entry even if no field of this root qualifies, which
        // leaves an empty list.
        auto& vordruck = vordruckPflichtFelder_[wurzel];
        for (const MetaFeld* feld : felderDerWurzel) {
            // baueFelder has already listed the fields flagged pflichtfeld, so one that also has
            // mandatory indices stands in the list twice.
            if (!feld->getPflichtIndizes().empty()) pflichtFelder_.push_back(feld);
            if (!feld->getVordruckPflichtIndizes().empty()) vordruck.push_back(feld);
        }
    }
    // Comes after the steps above because it stores the roots, the index-field flag and the sort
    // information they produced.
    speichereEigenschaften();
    sicht_ = std::make_unique<MetaDataValidierungIntern>(*this);

    // This is a copy, so the erasures below narrow only what getSchluessel reports and leave the
    // store's own key set as it is.
    beantwortet_ = store_.getSchluessel();
    if (!daten.quellDatenart) {
        for (const char* key : kNurQuellDatenart) beantwortet_.erase(key);
        // These keys stay listed when either flag is set; the two keys erased above depend on
        // quellDatenart alone.
        if (!daten.zweiteUebernahme) {
            for (const char* key : kNurMitUebernahme) beantwortet_.erase(key);
        }
    }
}

// Defined here and not in the header, because the owning pointers can delete groups, fields, rules
// and the view only where those types are complete.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::baueContainer(std::span<const ContainerDaten> container) {
    for (const ContainerDaten& satz : container) {
        auto neu = std::make_unique<MetaContainer>(satz);
        MetaContainer& gruppe = *neu;
        // The reference taken before the move stays valid, since the map receives the pointer
        // while the object itself stays in place.
        if (!containerNachPfad_.emplace(satz.pfad, std::move(neu)).second) {
            throw std::runtime_error("Container " + satz.pfad + " ist mehrfach definiert.");
        }
        if (!metapfad::eltern(satz.pfad).empty()) {
            // The parent must already be registered, so a child listed ahead of its parent throws.
            // The same order lets setMaxIndices work with a parent whose own indices are set.
            MetaContainer& elternGruppe = elternContainer(satz.pfad);
            elternGruppe.addUnterContainer(gruppe);
            gruppe.setMaxIndices(&elternGruppe, satz.maxIndex);
        } else {
            wurzeln_.push_back(&gruppe);
            wurzelNachName_[gruppe.getName()] = &gruppe;
            gruppe.setUSBIndexFeldPfad(satz.usbIndexFeld);
            gruppe.setMaxIndices(nullptr, satz.maxIndex);
        }
        if (!satz.indexFelder.empty()) hatIndexFelder_ = true;
    }
    // Every group gets the value of its root, whatever its own record says: a root with 3 gives 3
    // to all groups below it. Both -1 and a missing root become NUMBER_NONE.
    for (const ContainerDaten& satz : container) {
        const MetaContainer* wurzel = finde(wurzelNachName_, metapfad::wurzelName(satz.pfad));
        maxUSBNachName_[satz.pfad] = wurzel != nullptr && wurzel->getMaxUSB() != -1 ? wurzel->getMaxUSB() : NUMBER_NONE;
    }
}

void MetaDatenartVZApp::baueFelder(std::span<const FeldDaten> felder) {
    for (const FeldDaten& satz : felder) {
        const std::string wurzel = metapfad::wurzelName(satz.pfad);
        const MetaContainer* wurzelGruppe = finde(wurzelNachName_, wurzel);
        // Looked up before the field is created, so a missing group throws before any map has an
        // entry for the field.
        MetaContainer& eltern = elternContainer(satz.pfad);
        auto neu = std::make_unique<MetaFeld>(*this, satz);
        MetaFeld& feld = *neu;
        if (!felderNachPfad_.emplace(satz.pfad, std::move(neu)).second) {
            throw std::runtime_error("Feld " + satz.pfad + " ist mehrfach definiert.");
        }
        felderInOrdnung_.push_back(&feld);
        // Duplicates are resolved differently: emplace keeps the first field for a number and the
        // first path for a name, while the assignment by unique name keeps the last field. With
        // "X" at /A/X and then /B/X and feldnamenEindeutig set, feldEindeutig answers /A/X and
        // feldNachUniqueName answers /B/X.
        felderNachNummer_.emplace(satz.interneNr, &feld);
        felderNachUniqueName_[satz.uniqueName] = &feld;
        if (daten_.feldnamenEindeutig) pfadNachUniqueName_.emplace(satz.uniqueName, satz.pfad);
        felderNachWurzel_[wurzel].push_back(&feld);
        eltern.addFeld(feld);
        if (satz.pflichtfeld) pflichtFelder_.push_back(&feld);
        // The field is already registered and attached to its group at this point, but later
        // records of the table are not yet there.
        feld.vervollstaendige(satz);
        // Shares one map with the groups, which are entered by path, so getMaxUSB takes either
        // kind of name.
        maxUSBNachName_[satz.uniqueName] =
            wurzelGruppe != nullptr && wurzelGruppe->getMaxUSB() != -1 ? wurzelGruppe->getMaxUSB() : NUMBER_NONE;
    }
    // A separate pass, because a field may refer to one that stands later in the table. The map is
    // unordered, so this step must not depend on which field comes first.
    for (const auto& [pfad, feld] : felderNachPfad_) feld->loeseVerweiseAuf();
}

void MetaDatenartVZApp::baueRegeln(std::span<const RegelDaten> regeln) {
    for (const RegelDaten& satz : regeln) {
        MetaContainer& eltern = elternContainer(satz.pfad);
        // The rule receives the model itself, in which all groups and fields can already be looked
        // up.
        auto neu = std::make_unique<MetaRegel>(*this, satz);
        const MetaRegel& regel = *neu;
        regelnNachName_[satz.name] = &regel;
        regelnNachPfad_[satz.pfad] = std::move(neu);
        eltern.addRegel(regel);
    }
}

MetaContainer& MetaDatenartVZApp::elternContainer(const std::string& pfad) {
    // Uses find, as the index operator would leave a null entry for an unknown path. The reference
    // stays valid while further groups are added.
    const auto it = containerNachPfad_.find(metapfad::eltern(pfad));
    if (it == containerNachPfad_.end()) {
        throw std::runtime_error("Die Gruppe von " + pfad + " ist in der Regelmenge nicht definiert.");
    }
    return *it->second;
}

void MetaDatenartVZApp::speichereEigenschaften() {
    store_.setWert(KEY_Datenart, daten_.datenart);
    store_.setWert(KEY_LangName, daten_.langName);
    // Year, application version and, further down, the largest USB count are stored only when the
    // table sets them; otherwise these keys get no value here.
    if (daten_.vz != 0) store_.setWert(KEY_VZ, vzText_);
    if (!daten_.appVersion.empty()) store_.setWert(KEY_AppVersion, daten_.appVersion);
    store_.setWert(KEY_VZbasiert, daten_.vzBasiert);
    store_.setWert(KEY_VZFuerDatumsErgaenzung, vzFuerDatumsErgaenzung_);
    store_.setWert(KEY_Anwendung, daten_.anwendung);
    store_.setWert(KEY_Version, daten_.version);
    store_.setWert(KEY_BranchUrsprung, daten_.branchUrsprung);
    store_.setWert(KEY_VRVersion, daten_.vrVersion);
    store_.setWert(KEY_Dezimaltrenner, daten_.dezimaltrenner);
    // A boost::any gives its value back only under the exact type it was stored with. The roots
    // are therefore copied into a list of interface pointers first.
    store_.setWert(KEY_ContainerListe, std::vector<const IMetaContainer*>(wurzeln_.begin(), wurzeln_.end()));
    // Turning the list into a set sorts the conditions and drops repeated ones.
    store_.setWert(KEY_ApplikationsBedingungen,
                   std::set<std::string>(daten_.applikationsBedingungen.begin(), daten_.applikationsBedingungen.end()));
    store_.setWert(KEY_IndexFields, hatIndexFelder_);
    store_.setWert(KEY_SortInfo, sortInfo_);
    if (daten_.maxAnzahlUSB != -1) store_.setWert(KEY_MaxAnzahlUSB, daten_.maxAnzahlUSB);
    store_.setWert(KEY_VRServletname, daten_.vrServletname);
    store_.setWert(KEY_VRHostname, daten_.vrHostname);
    store_.setWert(KEY_Feldnamen_Eindeutig, daten_.feldnamenEindeutig);
    store_.setWert(KEY_Teilgenerierung, daten_.teilgenerierung);
    store_.setWert(KEY_MitOberflaeche, daten_.mitOberflaeche);
    store_.setWert(KEY_Jahressteuer, daten_.jahressteuer);
    // The casts store null pointers of the interface type, the same type the setters store later,
    // so a reader of these keys uses one type in both cases.
    store_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    store_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    store_.setWert(KEY_qXMLRootGroupLevelAsRoot, daten_.qXMLRootGroupLevelAsRoot);
    store_.setWert(KEY_qXMLRootElementName, daten_.qXMLRootElementName);
    store_.setWert(KEY_qXMLSchemaSpecificationVersion, daten_.qXMLSchemaSpecificationVersion);
    store_.setWert(KEY_DVLNamespace, daten_.dvlNamespace);
    store_.setWert(KEY_AnhaengeVersion, daten_.anhaengeVersion);
    store_.setWert(KEY_AnhaengeNamespace, daten_.anhaengeNamespace);
}

void MetaDatenartVZApp::setXMLReader(std::shared_ptr<const IXMLReader> reader) {
    // The member keeps the object alive, since the store gets just the plain pointer. After the
    // move the parameter is empty, so the pointer has to come from reader_.
    reader_ = std::move(reader);
    store_.setWert(KEY_XMLReader, reader_.get());
}

void MetaDatenartVZApp::setXMLWriter(std::shared_ptr<const IXMLWriter> writer) {
    writer_ = std::move(writer);
    store_.setWert(KEY_XMLWriter, writer_.get());
}

void MetaDatenartVZApp::setAdditivPflichtfeld(const std::vector<MetaLokalePflichtInfo>& regeln) {
    // A second call replaces the earlier rules, both in the member behind the typed accessor and
    // under the key.
    additivPflichtfeld_ = regeln;
    store_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld_);
}

const MetaFeld* MetaDatenartVZApp::feld(const std::string& pfadOderName) const {
    // The first character alone picks the map: "/A/X" is searched among the paths and never among
    // the names, even if no such path exists. The empty test must come first, because front()
    // needs a character.
    if (!pfadOderName.empty() && pfadOderName.front() == '/') return finde(felderNachPfad_, pfadOderName);
    return finde(felderNachUniqueName_, pfadOderName);
}

const MetaFeld* MetaDatenartVZApp::feldEindeutig(const std::string& uniqueName) const {
    // This map is filled only when the tables declare the field names unique; otherwise it is
    // empty and the search goes on among the unique names.
    const auto pfad = pfadNachUniqueName_.find(uniqueName);
    if (pfad != pfadNachUniqueName_.end()) return finde(felderNachPfad_, pfad->second);
    return finde(felderNachUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::feldNachUniqueName(const std::string& uniqueName) const {
    return finde(felderNachUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::feldNachNummer(std::int32_t interneNr) const {
    const auto it = felderNachNummer_.find(interneNr);
    return it == felderNachNummer_.end() ? nullptr : it->second;
}

const MetaContainer* MetaDatenartVZApp::container(const std::string& pfad) const {
    return finde(containerNachPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::regel(const std::string& pfadOderName) const {
    // A rule's path wins over another rule's name if the same text fits both.
    if (const MetaRegel* nachPfad = finde(regelnNachPfad_, pfadOderName)) return nachPfad;
    return finde(regelnNachName_, pfadOderName);
}

IMetaDataValidierung& MetaDatenartVZApp::getValidierungsSicht() {
    return *sicht_;
}
const IMetaDataValidierung& MetaDatenartVZApp::getValidierungsSicht() const {
    return *sicht_;
}

std::int32_t MetaDatenartVZApp::getMaxUSB(const std::string& name) const {
    const auto it = maxUSBNachName_.find(name);
    // NUMBER_NONE stands both for an unknown name and for a root without a limit.
    return it == maxUSBNachName_.end() ? NUMBER_NONE : it->second;
}

const std::vector<const MetaFeld*>& MetaDatenartVZApp::getVordruckPflichtFelder(const std::string& wurzel) const {
    // A static empty list lets the method return a reference for a root that has no entry.
    static const std::vector<const MetaFeld*> keine;
    const auto it = vordruckPflichtFelder_.find(wurzel);
    return it == vordruckPflichtFelder_.end() ? keine : it->second;
}

}  // namespace vindelrules_39_0
