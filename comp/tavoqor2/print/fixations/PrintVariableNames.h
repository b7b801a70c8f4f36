#pragma once

// The names of the print variables through which the fixations and the print template talk: the template
// reads the export and global variables by these names, and gives the input variables under them.

namespace tavo::print2::businesslogic::druckvariable {

// Input variables of the fixation, given by the template.
inline constexpr char kFeldidStpfl1Nachname[] = "feldid.stpfl1.nachname";
inline constexpr char kFeldidStpfl1Vorname[] = "feldid.stpfl1.vorname";
inline constexpr char kFeldidStpfl2Nachname[] = "feldid.stpfl2.nachname";
inline constexpr char kFeldidStpfl2Vorname[] = "feldid.stpfl2.vorname";
inline constexpr char kStpflNameOptional[] = "stpfl.name.optional";  ///< "ja": missing names are no fault
inline constexpr char kPrefixSteuernummer[] = "prefix.steuernummer";
inline constexpr char kFeldvariablenFeldids[] = "feldvariablen.feldids";
inline constexpr char kFeldvariablenFeldidsOptional[] = "feldvariablen.feldids.optional";
inline constexpr char kPrefixFeldvariablen[] = "prefix.feldvariablen";
inline constexpr char kAbsenderPrefixTelefonnr[] = "absender.prefix.telefonnr";
inline constexpr char kAbsenderPrefixEmail[] = "absender.prefix.email";
inline constexpr char kAbsenderDatenlieferantUeberschrift[] = "absender.datenlieferant.ueberschrift";
inline constexpr char kAbsenderUnternehmerUeberschrift[] = "absender.unternehmer.ueberschrift";
inline constexpr char kAbsenderBeraterUeberschrift[] = "absender.berater.ueberschrift";

// Global variables.
inline constexpr char kTavoBetriebsmodus[] = "tavo.betriebsmodus";  ///< 1 server, 2 client
inline constexpr char kTavoPrintPluginName[] = "tavo.print.PluginName";
inline constexpr char kTavoPrintPluginVersion[] = "tavo.print.PluginVersion";
inline constexpr char kTavoPrintVersion[] = "tavo.print.tavoPrintVersion";
inline constexpr char kExportBetriebsmodus[] = "export.tavoprint.betriebsmodus";  ///< "server", "client", "unbekannt"
inline constexpr char kExportIstSigniert[] = "export.steuerfall.istSigniert";     ///< "ja" or "nein"
inline constexpr char kExportDokumentTyp[] = "export.dokument.typ";
inline constexpr char kTrueDrucktext[] = "k_true_drucktext";
inline constexpr char kFalseDrucktext[] = "k_false_drucktext";

// Export variables of the fixation.
inline constexpr char kDatensatzTestmerker[] = "datensatz.testmerker";
inline constexpr char kExportIstTestfall[] = "export.steuerfall.istTestfall";  ///< "ja" or "nein"
inline constexpr char kExportFusstext[] = "export.meta.fusstext";
inline constexpr char kExportProgrammversion[] = "export.meta.programmversion";
inline constexpr char kExportHashcode[] = "export.hashcode";
inline constexpr char kExportUebermittlungDatum[] = "export.meta.datenuebermittlung.datum";
inline constexpr char kExportUebermittlungZeit[] = "export.meta.datenuebermittlung.zeit";
inline constexpr char kExportDruckmodus[] = "export.druckmodus";
inline constexpr char kExportDruckmodusHinweis[] = "export.druckmodus.hinweis";
inline constexpr char kExportIstErsteSeiteDruck[] = "export.ist_erste_seite_druck";  ///< "1" or "0"
inline constexpr char kExportCopyright[] = "export.meta.copyright";
inline constexpr char kExportSteuernamen[] = "export.steuernamen";
inline constexpr char kExportFinanzamtname[] = "export.meta.finanzamtname";
/// Sender block n is exported as kExportAbsender + n + one of the suffixes below.
inline constexpr char kExportAbsender[] = "export.absender.";
inline constexpr char kAbsenderUeberschrift[] = ".ueberschrift";
inline constexpr char kAbsenderName[] = ".name";
inline constexpr char kAbsenderStrasseMitHausNr[] = ".strasseMitHausNr";
inline constexpr char kAbsenderPlzort[] = ".plzort";
inline constexpr char kAbsenderTelefonnr[] = ".telefonnr";
inline constexpr char kAbsenderEmail[] = ".email";
inline constexpr char kExportUnterfallart[] = "export.meta.unterfallart";  ///< "58", "57" or empty
inline constexpr char kExportAnmeldetyp[] = "export.steuerfall.anmeldetyp";
inline constexpr char kExportAnmeldungszeitraum[] = "export.anmeldungszeitraum";
inline constexpr char kExportSteuernummer[] = "export.steuernummer";
inline constexpr char kExportBlockBeschreibung[] = "export.block103031.beschreibung";
inline constexpr char kExportBlockUnterschriftlinie[] = "export.block1030.unterschriftlinie";
inline constexpr char kOutputFilename[] = "tavoprint.output.filename";
/// Debug variables are the data fields named kTavoPrintDebugVariable + "." + 1, 2, ...
inline constexpr char kTavoPrintDebugVariable[] = "TavoPrintDebugVariable";

// Local variables of the field or block being printed.
inline constexpr char kVeranlagungszeitraum[] = "export.meta.veranlagungszeitraum";
inline constexpr char kJaWert[] = "jaWert";
inline constexpr char kOberflaechenwertDrucken[] = "oberflaechenwertDrucken";
inline constexpr char kZeilenabstandErstesFeld[] = "layout.pdf.zeilenabstand.erstesFeldImBlock";
inline constexpr char kMziAktuell[] = "mzibereich.aktuellerMZI";
inline constexpr char kUsbAktuell[] = "untersachbereich.aktuellerUSB";
inline constexpr char kVordrucknr[] = "vordrucknr";
inline constexpr char kVordruckName[] = "vordruck.name";
inline constexpr char kSetzeAbstandVorErstemFeld[] = "setzeAbstandVorErstemFeld";
inline constexpr char kHaruPlatzDavor[] = "haru.platzDavor";

}  // namespace tavo::print2::businesslogic::druckvariable
