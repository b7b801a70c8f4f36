#pragma once

namespace vindelrules_39_0 {

// The key texts of the meta model. Each text is defined once, although several kinds of meta object accept
// it; keys are always compared by text. The comment gives the type stored under the key: whole numbers are
// std::int32_t and lists of them `Indices`, never long. "parameter" marks a key that only getWertParams
// answers. Read values through MetaWert.h.

// Data type (IMetaDatenartVZApp).
inline constexpr char KEY_Datenart[] = "Datenart";      // std::string
inline constexpr char KEY_LangName[] = "LangName";      // std::string
inline constexpr char KEY_VZ[] = "VZ";                  // std::string, the year in decimal; may be absent
inline constexpr char KEY_AppVersion[] = "AppVersion";  // std::string; may be absent
inline constexpr char KEY_VZFuerDatumsErgaenzung[] = "VZFuerDatumsErgaenzung";    // boost::posix_time::ptime
inline constexpr char KEY_Anwendung[] = "Anwendung";                              // std::string
inline constexpr char KEY_Version[] = "Version";                                  // std::string
inline constexpr char KEY_VRVersion[] = "VRVersion";                              // std::string
inline constexpr char KEY_BranchUrsprung[] = "BranchUrsprung";                    // std::string
inline constexpr char KEY_Dezimaltrenner[] = "Dezimaltrenner";                    // char
inline constexpr char KEY_VZbasiert[] = "VZbasiert";                              // bool
inline constexpr char KEY_MetaContainer[] = "MetaContainer";                      // parameter: const IMetaContainer*
inline constexpr char KEY_ContainerListe[] = "ContainerListe";                    // std::vector<const IMetaContainer*>
inline constexpr char KEY_ApplikationsBedingungen[] = "ApplikationsBedingungen";  // std::set<std::string>
inline constexpr char KEY_MetaFeld[] = "MetaFeld";                                // parameter: const IMetaFeld*
inline constexpr char KEY_MetaFeldUnique[] = "MetaFeldEindeutig";                 // parameter: const IMetaFeld*
inline constexpr char KEY_MetaRegel[] = "MetaRegel";                              // parameter: const IMetaRegel*
inline constexpr char KEY_MaxAnzahlUSB[] = "MaxAnzahlUSB";                        // std::int32_t; may be absent
inline constexpr char KEY_VRServletname[] = "VRServletname";                      // std::string
inline constexpr char KEY_VRHostname[] = "VRHostname";                            // std::string
inline constexpr char KEY_Feldnamen_Eindeutig[] = "Feldnamen_Eindeutig";          // bool
inline constexpr char KEY_MitOberflaeche[] = "MitOberflaeche";                    // bool
inline constexpr char KEY_Teilgenerierung[] = "Teilgenerierung";                  // bool
inline constexpr char KEY_AdditivPflichtfeld[] = "AdditivPflichtfeld";            // std::vector<MetaLokalePflichtInfo>
// parameter: an IdentifierSet or a std::set<const IIdentifier*>; answers the mandatory fields as
// std::vector<RtExternalIdentifier>
inline constexpr char KEY_PflichtFelder[] = "PflichtFelder";
inline constexpr char KEY_Jahressteuer[] = "Jahressteuer";  // bool
inline constexpr char KEY_ZuordnungReferenzierteQuellfelder[] = "ZuordnungReferenzierteQuellfelder";
inline constexpr char KEY_QuellDatenarten[] = "QuellDatenarten";
inline constexpr char KEY_ZielDatenart[] = "ZielDatenart";
inline constexpr char KEY_ZuordnungEinfuelldaten[] = "ZuordnungEinfuelldaten";                // parameter
inline constexpr char KEY_ZuordnungBenoetigteZielFelder[] = "ZuordnungBenoetigteZielFelder";  // parameter
inline constexpr char KEY_EinfuelldatenAusVorjahr[] = "EinfuelldatenAusVorjahr";              // parameter
inline constexpr char KEY_DatenuebernahmeInnerhalbVonVZ[] = "DatenuebernahmeInnerhalbVonVZ";  // parameter
inline constexpr char KEY_XMLReader[] = "XMLReader";                                          // const IXMLReader*
inline constexpr char KEY_XMLWriter[] = "XMLWriter";                                          // const IXMLWriter*
inline constexpr char KEY_SortedData[] = "SortedData";  // parameter: const IDaten*
inline constexpr char KEY_SortInfo[] = "SortInfo";      // SortInfo
inline constexpr char KEY_IndexFields[] =
    "IndexFields";  // data type: bool; container: const std::vector<const IMetaFeld*>*
inline constexpr char KEY_qXMLRootGroupLevelAsRoot[] = "qXMLRootGroupLevelAsRoot";              // bool
inline constexpr char KEY_qXMLRootElementName[] = "qXMLRootElementName";                        // std::string
inline constexpr char KEY_qXMLSchemaSpecificationVersion[] = "qXMLSchemaSpecificationVersion";  // std::string
inline constexpr char KEY_DVLNamespace[] = "DVLNamespace";                                      // std::string
inline constexpr char KEY_AnhaengeVersion[] = "AnhaengeVersion";                                // std::string
inline constexpr char KEY_AnhaengeNamespace[] = "AnhaengeNamespace";                            // std::string

// Field (IMetaFeld). "format" marks a key that the field's format answers, with the type its format gives.
inline constexpr char KEY_Name[] = "Name";                                    // std::string (also container, rule)
inline constexpr char KEY_PfadName[] = "PfadName";                            // std::string (also container, rule)
inline constexpr char KEY_MaxZeile[] = "MaxZeile";                            // std::int32_t
inline constexpr char KEY_MaxLaenge[] = "MaxLaenge";                          // std::int32_t
inline constexpr char KEY_MinLaenge[] = "MinLaenge";                          // std::int32_t
inline constexpr char KEY_Feldtyp[] = "Feldtyp";                              // std::string
inline constexpr char KEY_Muster[] = "Muster";                                // format
inline constexpr char KEY_Fehlertext[] = "Fehlertext";                        // std::string (also rule)
inline constexpr char KEY_Zeilenumbruch[] = "Zeilenumbruch";                  // format
inline constexpr char KEY_Vorzeichen[] = "Vorzeichen";                        // format
inline constexpr char KEY_Nachkommastellen[] = "Nachkommastellen";            // format
inline constexpr char KEY_MaxNachkommastellen[] = "MaxNachkommastellen";      // format
inline constexpr char KEY_Vorkommastellen[] = "Vorkommastellen";              // format
inline constexpr char KEY_NullErlaubt[] = "NullErlaubt";                      // format
inline constexpr char KEY_FuehrendeNullen[] = "FuehrendeNullen";              // format
inline constexpr char KEY_Format[] = "Format";                                // format
inline constexpr char KEY_Zusatzpruefung[] = "Zusatzpruefung";                // format
inline constexpr char KEY_WertWahr[] = "WertWahr";                            // format
inline constexpr char KEY_WertFalsch[] = "WertFalsch";                        // format
inline constexpr char KEY_EnumerationWerte[] = "EnumerationWerte";            // std::vector<std::string>
inline constexpr char KEY_DezimalTrenner[] = "DezimalTrenner";                // char
inline constexpr char KEY_FormatKennzeichen[] = "FormatKennzeichen";          // std::string
inline constexpr char KEY_UniqueName[] = "UniqueName";                        // std::string
inline constexpr char KEY_Sonderdruck[] = "Sonderdruck";                      // std::string
inline constexpr char KEY_EingefuegtKennzeichen[] = "EingefuegtKennzeichen";  // std::string
inline constexpr char KEY_ErsteSeiteFeld[] = "ErsteSeiteFeld";                // bool
inline constexpr char KEY_Pflichtfeld[] = "Pflichtfeld";                      // bool
inline constexpr char KEY_VordruckPflichtfeld[] = "VordruckPflichtfeld";      // bool
inline constexpr char KEY_VordruckZeilennummer[] = "VordruckZeilennummer";    // std::string
inline constexpr char KEY_MaxIndices[] = "MaxIndices";                        // Indices (also container)
inline constexpr char KEY_EnumerationOberflaechenwerte[] = "EnumerationOberflaechenwerte";  // format
inline constexpr char KEY_DruckText[] = "DruckText";                                        // std::string
inline constexpr char KEY_OberflaechenText[] = "OberflaechenText";                          // std::string
inline constexpr char KEY_TeilBekanntArt[] = "TeilBekanntArt";                              // format
inline constexpr char KEY_SValue[] = "SValue";                                              // format
inline constexpr char KEY_ExplicitlyMandatory[] = "ExplicitlyMandatory";                    // bool
inline constexpr char KEY_EnumerationCategoryValues[] = "EnumerationCategoryValues";
// ^ std::map<std::string, std::map<std::string, std::string>>
inline constexpr char KEY_NoValueValidation[] = "NoValueValidation";  // format
inline constexpr char KEY_Validierung[] =
    "Validierung";  // std::int32_t, the internal number; parameter: checks a value
inline constexpr char KEY_WertZuordnung[] = "WertZuordnung";            // parameter: std::map<std::string, std::string>
inline constexpr char KEY_WertTransformation[] = "WertTransformation";  // parameter
inline constexpr char KEY_GlobalesFeld[] = "GlobalesFeld";              // bool
inline constexpr char KEY_TransientField[] = "TransientField";          // bool
inline constexpr char KEY_SbKzRepetition1[] = "SbKzRepetition1";        // Indices; may be absent
inline constexpr char KEY_SbKz[] = "SbKz";  // std::map<Indices, std::pair<std::string, std::string>>
inline constexpr char KEY_IndexFieldRequired4SbKzQuery[] = "IndexFieldRequired4SbKzQuery";  // const IMetaFeld*
inline constexpr char KEY_IndexField[] = "IndexField";                                      // bool
inline constexpr char KEY_Vordruck[] = "Vordruck";  // accepted by no kind of meta object
inline constexpr char KEY_EnumerationFreitextBezeichnung[] = "EnumerationFreitextBezeichnung";  // never set
inline constexpr char KEY_InterneNr[] = "InterneNr";                                            // never set

// Container (IMetaContainer), besides Name, PfadName, ContainerListe, MaxIndices and IndexFields.
inline constexpr char KEY_RegelListe[] = "RegelListe";      // std::vector<const IMetaRegel*>
inline constexpr char KEY_FelderListe[] = "FelderListe";    // std::vector<const IMetaFeld*>
inline constexpr char KEY_MaxIndex[] = "MaxIndex";          // std::int32_t; may be absent
inline constexpr char KEY_MaxUSB[] = "MaxUSB";              // std::int32_t; may be absent
inline constexpr char KEY_USBIndexFeld[] = "USBIndexFeld";  // const IMetaFeld*, null when none

// Rule (IMetaRegel), besides Name, PfadName and Fehlertext.
inline constexpr char KEY_Container[] = "Container";          // never set
inline constexpr char KEY_RefVordrucke[] = "RefVordrucke";    // never set
inline constexpr char KEY_RefIdentifier[] = "RefIdentifier";  // never set
inline constexpr char KEY_Fehlercode[] = "Fehlercode";        // std::string
inline constexpr char KEY_Regelart[] = "Regelart";            // std::string
inline constexpr char KEY_RefFelder[] = "RefFelder";    // std::map<std::string, const std::vector<const IMetaFeld*>>
inline constexpr char KEY_Fehlerfeld[] = "Fehlerfeld";  // const IMetaFeld*
inline constexpr char KEY_ReferenzierteFeldIdentifierIntern[] = "ReferenzierteFeldIdentifierIntern";
// ^ std::set<const RtInternalIdentifier*>

// Value transfer (IMetaZuordnung).
inline constexpr char KEY_Quelleinheit[] = "Quelleinheit";  // std::vector<const IIdentifier*>
inline constexpr char KEY_Zieleinheit[] = "Zieleinheit";
// ^ std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>
inline constexpr char KEY_BenutzerEntscheidet[] = "BenutzerEntscheidet";                // bool
inline constexpr char KEY_GruppenIDFuerNaechsteFreie[] = "GruppenIDFuerNaechsteFreie";  // std::int32_t

}  // namespace vindelrules_39_0
