/*
 * Exercises the fixation that fills the export variables of a printed block from the transfer
 * data, the data set, the global variables and the input variables. Most tests call a single
 * export method on a Druck, which wires the fakes together, and read the result back through
 * exported; one test drives the whole sequence through run. Some results go to the global
 * variables of the state instead, where a value set earlier can take precedence. Missing
 * prerequisites surface as a PrintException, a false return value or a log entry, depending on the
 * method.
 */
#include "comp/tavoqor2/print/fixations/BaseFixation2.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORDaten.h"
#include "host/api/PrintException.h"
#include "host/api/PrintVariables.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakePrint.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::print2::businesslogic {
namespace {

using fakes::FakeFormatState;

/// A print of one block: engine state with data-set service, view and transfer data.
struct Druck {
    // The fakes refer to each other by pointer: the data set leads to the view, and the view to
    // transfer data and host definitions. These are members of the same object, so a copied Druck
    // would still point into the original.
    Druck() {
        view.transferDaten = &transfer;
        view.definitionen = &definitionen;
        state.dataSet.printDaten = &view;
    }

    // The marker survives when the variable is missing, which lets a test tell "not exported" from
    // "exported as an empty text".
    std::string exported(const std::string& name) const {
        std::string value = "<nicht gesetzt>";
        exportVariables.getStringVariable(name, value);
        return value;
    }

    // Declared first, so it is constructed before the other fakes and the fixation and destroyed
    // after them.
    fakes::FakeHost host;
    fakes::FakeTransferDaten transfer;
    fakes::FakeHostDefinitionen definitionen;
    fakes::FakePrintDaten view;
    FakeFormatState state;
    SimplyTypedMap inputVariables, exportVariables;
    BaseFixation2 fixation;
};

// Follows one complete run from the inputs to the exported names. The timestamp 20210315143005
// splits into 15.03.2021 and 14:30:05, and the two version strings lose their fourth part and
// their blanks, giving 2.1.0 and 33.2.4. The plugin name appears without its leading "check".
TEST(BaseFixation2, RunExportsTheFactsOfTheSubmission) {
    Druck druck;
    druck.transfer.testmerker = "700000004";
    druck.transfer.signiert = true;
    druck.transfer.hashcode = "ABC123";
    druck.transfer.transferZeitstempel = "20210315143005";
    druck.transfer.fusszeile = "Fuss";
    druck.transfer.ersteSeiteDruck = true;
    druck.state.global.setStringVariable("tavo.betriebsmodus", "1");
    druck.state.global.setStringVariable("tavo.print.tavoPrintVersion", "2, 1, 0, 7");
    druck.state.global.setStringVariable("tavo.print.PluginName", "checkmivren");
    druck.state.global.setStringVariable("tavo.print.PluginVersion", "33, 2, 4, 0");
    druck.state.global.setIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), PRINT_MODE_PREVIEW);
    const std::string kz10 = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10";
    druck.state.dataSet.add(kz10, "1");
    // The list is separated by commas. Kz10 has a value in the data set and is exported under the
    // prefix plus its full id; /A/Kz22 has none, stays unset and does not stop the run, since it
    // is listed as optional.
    druck.inputVariables.setStringVariable("feldvariablen.feldids.optional", kz10 + ",/A/Kz22");
    druck.inputVariables.setStringVariable("prefix.feldvariablen", "export.feld.");

    druck.fixation.run(druck.state, {}, druck.inputVariables, druck.exportVariables);

    const std::vector<std::pair<std::string, std::string>> kExpected = {
        {"datensatz.testmerker", "700000004"},
        {"export.steuerfall.istTestfall", "ja"},
        {"export.meta.fusstext", "Fuss"},
        {"export.meta.programmversion", "gedruckt mit TAVO-Print 2.1.0/mivren 33.2.4"},
        {"export.hashcode", "ABC123"},
        {"export.meta.datenuebermittlung.datum", "15.03.2021"},
        {"export.meta.datenuebermittlung.zeit", "14:30:05"},
        {"export.feld." + kz10, "1"},
        {"export.feld./A/Kz22", "<nicht gesetzt>"},
        {"export.druckmodus", "PREVIEW"},
        {"export.druckmodus.hinweis", "*** Entwurf ***"},
        {"export.ist_erste_seite_druck", "1"},
        {"export.meta.copyright", ""},
    };
    for (const auto& [name, value] : kExpected) EXPECT_EQ(druck.exported(name), value) << name;
    // These two facts land in the global variables of the state, not in the export variables
    // passed to run.
    EXPECT_EQ(druck.state.global.text("export.steuerfall.istSigniert"), "ja");
    EXPECT_EQ(druck.state.global.text("export.tavoprint.betriebsmodus"), "server");
}

// Each row takes away exactly one prerequisite: the data-set service, the view behind it, or the
// global variables. Every message differs, so a wrong order of checks or a swapped text shows up
// at once.
TEST(BaseFixation2, RunWithoutDataEndsThePrint) {
    struct Case {
        bool service, view, global;
        const char* message;
    };
    const Case kCases[] = {
        {false, true, true, "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        {true, false, true,
         "Keine Steuerfalldaten vorhanden. Besteht eine TAVOData Anbindung? Klasse nicht funktionsfaehig - "
         "BaseFixation wird abgebrochen"},
        {true, true, false, "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"},
    };
    for (const auto& [service, view, global, message] : kCases) {
        Druck druck;
        druck.state.offersDataSet = service;
        // The service itself is still offered here; it just leads to no print data, which gives
        // another message than a missing service.
        if (!view) druck.state.dataSet.printDaten = nullptr;
        druck.state.hasGlobal = global;
        try {
            druck.fixation.run(druck.state, {}, druck.inputVariables, druck.exportVariables);
            // Reached only when run returns without throwing; the failure names the message that
            // was expected.
            ADD_FAILURE() << message;
        } catch (const PrintException& e) {
            EXPECT_STREQ(e.what(), message);
            EXPECT_GT(e.getLine(), 0);
        }
        // Nothing may have been exported before the abort, so the checks have to stay ahead of the
        // first export in run.
        EXPECT_TRUE(druck.exportVariables.entries().empty()) << message;
    }
}

// Zero counts at whatever length it is written: "000000000" and "0" both give "nein", and so does
// an empty marker.
TEST(BaseFixation2, TestmerkerMakesATestCaseUnlessItIsZero) {
    const std::pair<const char*, const char*> kCases[] = {
        {"700000004", "ja"}, {"000000000", "nein"}, {"0", "nein"}, {"", "nein"}};
    for (const auto& [testmerker, testfall] : kCases) {
        Druck druck;
        druck.transfer.testmerker = testmerker;
        druck.fixation.exportTestmerker(druck.state.dataSet, druck.exportVariables);
        EXPECT_EQ(druck.exported("export.steuerfall.istTestfall"), testfall) << testmerker;
    }
}

// The engine passes its mode as text: "1" means server and "2" client. Text that is no number is
// treated as 0, which the log message shows, and gives "unbekannt". A missing variable is a
// separate case that assumes client operation.
TEST(BaseFixation2, OperatingModeFollowsTheEngineNumber) {
    struct Case {
        const char* nummer;  // null: the variable is missing
        const char* modus;
        const char* log;
    };
    const Case kCases[] = {
        {"1", "server", nullptr},
        {"2", "client", nullptr},
        {"x", "unbekannt", "Unbekannter Betriebsmodus von tavoprint: 0"},
        {nullptr, "client",
         "Betriebsmodus per Variable tavo.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"},
    };
    for (const auto& [nummer, modus, log] : kCases) {
        Druck druck;
        if (nummer != nullptr) druck.state.global.setStringVariable("tavo.betriebsmodus", nummer);
        druck.fixation.exportOperatingMode(druck.state, druck.state.global);
        EXPECT_EQ(druck.state.global.text("export.tavoprint.betriebsmodus"), modus);
        if (log != nullptr) {
            // The log level differs too: an unreadable number is logged with level 4, a missing
            // one with level 3.
            EXPECT_TRUE(druck.host.logger.has({nummer ? 4 : 3, log})) << log;
        }
    }
    // A mode that is already exported wins over the engine number: "1" would mean server, yet
    // "client" stays.
    Druck druck;
    druck.state.global.setStringVariable("export.tavoprint.betriebsmodus", "client");
    druck.state.global.setStringVariable("tavo.betriebsmodus", "1");
    druck.fixation.exportOperatingMode(druck.state, druck.state.global);
    EXPECT_EQ(druck.state.global.text("export.tavoprint.betriebsmodus"), "client");
    // The exported mode is still present here, so the exception shows that an existing value does
    // not spare the call its need for the data-set service.
    druck.state.offersDataSet = false;
    EXPECT_THROW(druck.fixation.exportOperatingMode(druck.state, druck.state.global), PrintException);
}

// The transfer data says signed, but the "nein" already in the global variables is kept. A missing
// view throws all the same, even with that verdict in place.
TEST(BaseFixation2, AnEarlierSignatureVerdictStands) {
    Druck druck;
    druck.transfer.signiert = true;
    druck.state.global.setStringVariable("export.steuerfall.istSigniert", "nein");
    druck.fixation.exportSigniert(druck.state.global, &druck.view);
    EXPECT_EQ(druck.state.global.text("export.steuerfall.istSigniert"), "nein");
    EXPECT_THROW(druck.fixation.exportSigniert(druck.state.global, nullptr), PrintException);
}

// LIVE gets a single blank as its hint, not an empty text. The numbers 0 and 9 are kept apart: 0
// is a known mode with the name UNKNOWN, whereas 9 lies outside the known modes and is called
// UNGUELTIG.
TEST(BaseFixation2, PrintModesHaveTheirNamesAndHints) {
    const std::vector<std::vector<std::string>> kCases = {{"3", "DEBUG", "*** Debugversion ***"},
                                                          {"1", "PREVIEW", "*** Entwurf ***"},
                                                          {"2", "LIVE", " "},
                                                          {"0", "UNKNOWN", "Unbekannter Druckmodus"},
                                                          {"9", "UNGUELTIG", "Ungueltiger Druckmodus"}};
    for (const auto& c : kCases) {
        Druck druck;
        druck.fixation.exportDruckmodus(std::stoi(c[0]), druck.exportVariables);
        EXPECT_EQ(druck.exported("export.druckmodus"), c[1]);
        EXPECT_EQ(druck.exported("export.druckmodus.hinweis"), c[2]);
    }
}

// Two small helpers used for the program version line. formatVersion turns commas into dots, drops
// blanks and leaves out the fourth part; without commas the digits simply move together, so " 1 2
// " becomes "12". stripCheckPrefix returns a name without the prefix unchanged.
TEST(BaseFixation2, VersionsAndPluginNamesAreShortened) {
    BaseFixation2 fixation;
    EXPECT_EQ(fixation.formatVersion("33, 2, 4, 0"), "33.2.4");
    EXPECT_EQ(fixation.formatVersion(" 1 2 "), "12");
    EXPECT_EQ(fixation.stripCheckPrefix("checkmivren"), "mivren");
    EXPECT_EQ(fixation.stripCheckPrefix("abc"), "abc");
}

// An empty or unreadable timestamp leaves the date variable unset instead of exporting a
// half-filled date, and it raises no exception.
TEST(BaseFixation2, TheTransferTimeIsSetOnlyWhenItReads) {
    const std::pair<const char*, const char*> kCases[] = {
        {"20211231235959", "31.12.2021"}, {"", "<nicht gesetzt>"}, {"abc", "<nicht gesetzt>"}};
    for (const auto& [zeitstempel, datum] : kCases) {
        Druck druck;
        druck.transfer.transferZeitstempel = zeitstempel;
        druck.fixation.exportUebermittlungszeitpunkt(&druck.view, druck.exportVariables);
        EXPECT_EQ(druck.exported("export.meta.datenuebermittlung.datum"), datum) << zeitstempel;
    }
}

// Codes 01 to 12 stand for months, 41 for the first quarter, and both 19 and an empty code for the
// whole year. For 13 there is no name, so just the blank and the year remain and the method still
// returns true.
TEST(BaseFixation2, PeriodCodesNameMonthsQuartersAndTheYear) {
    const std::pair<const char*, const char*> kCases[] = {{"41", "1. Kalendervierteljahr 2021"},
                                                          {"", "Kalenderjahr 2021"},
                                                          {"19", "Kalenderjahr 2021"},
                                                          {"03", "März 2021"},
                                                          {"12", "Dezember 2021"},
                                                          {"13", " 2021"}};
    for (const auto& [code, text] : kCases) {
        Druck druck;
        EXPECT_TRUE(druck.fixation.exportZeitraum(druck.exportVariables, "z", "2021", code));
        EXPECT_EQ(druck.exported("z"), text) << code;
    }
    Druck druck;
    // A code that is not a number is not caught inside the method. The empty code above does not
    // get this far, as it is taken for the whole year.
    EXPECT_THROW(druck.fixation.exportZeitraum(druck.exportVariables, "z", "2021", "x"), boost::bad_lexical_cast);
}

TEST(BaseFixation2, TaxNumberAndFileName) {
    Druck druck;
    // The prefix carries its own trailing blank; the method puts it directly in front of the
    // converted number. The L in the result comes from the fake host's conversion.
    druck.inputVariables.setStringVariable("prefix.steuernummer", "Steuernummer ");
    EXPECT_TRUE(druck.fixation.exportSteuernummer(&druck.definitionen, "5133081508159", druck.inputVariables,
                                                  druck.exportVariables, "export.steuernummer"));
    EXPECT_EQ(druck.exported("export.steuernummer"), "Steuernummer L5133081508159");
    // Without host definitions there is no conversion: the method reports false and logs, rather
    // than throwing as exportSigniert does for a missing view.
    EXPECT_FALSE(druck.fixation.exportSteuernummer(nullptr, "1", druck.inputVariables, druck.exportVariables, "s"));
    EXPECT_TRUE(druck.host.logger.has({4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"}));

    // In preview the name gains "_Preview" before the extension: 2021 + UStVA + 5133081508159 +
    // _Preview + .pdf.
    druck.transfer.vorschau = true;
    druck.fixation.exportOutputFilename(druck.transfer, "2021", "5133081508159", druck.exportVariables);
    EXPECT_EQ(druck.exported("tavoprint.output.filename"), "2021UStVA5133081508159_Preview.pdf");
}

// The recipient id decides how the number is used. With "F" the host is asked for the name that
// belongs to 9198; with "L" the number itself is exported in place of a name, and the log says so.
TEST(BaseFixation2, TaxOfficeNameComesFromTheHostForATaxOfficeRecipient) {
    Druck druck;
    qor2::QORDaten block;
    block.setEmpfaengerId("F");
    block.setEmpfaenger("9198");
    druck.view.nutzdatenblock = &block;
    druck.fixation.exportFinanzamtName(&druck.view, druck.exportVariables);
    EXPECT_EQ(druck.exported("export.meta.finanzamtname"), "Finanzamt 9198");

    // The view holds a pointer to the block, so this change is seen by the next call, whose result
    // overwrites the name exported before.
    block.setEmpfaengerId("L");
    druck.fixation.exportFinanzamtName(&druck.view, druck.exportVariables);
    EXPECT_EQ(druck.exported("export.meta.finanzamtname"), "9198");
    EXPECT_TRUE(druck.host.logger.has({4, "Kann Namen fuer Finanzamt mit Nr=9198 nicht ermitteln - vermerke Nummer"}));
}

// A pretty-printed header puts the number on a line of its own; the host is asked for the bare number.
TEST(BaseFixation2, TaxOfficeNameIsAskedForTheRecipientWithoutBlanks) {
    Druck druck;
    qor2::QORDaten block;
    // The id carries blanks as well. It has to be trimmed before it is compared with "F", or the
    // number would be exported instead of the name.
    block.setEmpfaengerId(" F ");
    block.setEmpfaenger("\n    9198\n  ");
    druck.view.nutzdatenblock = &block;
    druck.fixation.exportFinanzamtName(&druck.view, druck.exportVariables);
    // Checks what the host was asked, since line breaks around the number would otherwise reach
    // its lookup.
    EXPECT_EQ(druck.definitionen.adresseGefragt, "9198");
    EXPECT_EQ(druck.exported("export.meta.finanzamtname"), "Finanzamt 9198");
}

// A surname comes before its first name, and "und" joins the two people. Missing parts leave no
// stray blanks, so two first names give "Erika und Max". Data for the second taxpayer alone
// exports nothing: the first one has to be present.
TEST(BaseFixation2, TaxpayerNamesJoinBothTaxpayers) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> werte;
        const char* namen;
    };
    const Case kCases[] = {
        {{{"/N1", "Muster"}, {"/V1", "Erika"}}, "Muster Erika"},
        {{{"/N1", "Muster"}, {"/V1", "Erika"}, {"/N2", "Beispiel"}, {"/V2", "Max"}}, "Muster Erika und Beispiel Max"},
        {{{"/V1", "Erika"}, {"/V2", "Max"}}, "Erika und Max"},
        {{{"/N2", "Beispiel"}}, "<nicht gesetzt>"},
    };
    for (const auto& [werte, namen] : kCases) {
        Druck druck;
        for (const auto& [id, wert] : werte) druck.state.dataSet.add(id, wert);
        for (const char* n : {"1", "2"}) {
            // The fixation does not know the field ids; it reads them from input variables. For n
            // = 1 the surname is looked up through feldid.stpfl1.nachname, which leads to the
            // data-set entry /N1.
            druck.inputVariables.setStringVariable(std::string("feldid.stpfl") + n + ".nachname",
                                                   std::string("/N") + n);
            druck.inputVariables.setStringVariable(std::string("feldid.stpfl") + n + ".vorname", std::string("/V") + n);
        }
        druck.fixation.exportSteuernamen(druck.state.dataSet, druck.inputVariables, druck.exportVariables);
        EXPECT_EQ(druck.exported("export.steuernamen"), namen);
    }
}

// Each row stands for one way of filling an address. "007" loses its leading zeros and is followed
// by the addition, giving "Weg 7 a". A foreign postcode puts the country after the town. A
// large-recipient postcode is combined with PostfachOrt, which is preferred to Ort. A post-office
// box replaces the street, and its postcode goes with Ort when no PostfachOrt is given.
TEST(BaseFixation2, SenderBlocksLayOutTheAddressByWhatItHolds) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> werte;
        const char* name;
        const char* strasse;
        const char* plzort;
    };
    const Case kCases[] = {
        {{{"Name", "Muster"},
          {"Vorname", "Erika"},
          {"Str", "Weg"},
          {"Hausnummer", "007"},
          {"HNrZusatz", "a"},
          {"PLZ", "12345"},
          {"Ort", "Stadt"}},
         "Erika Muster",
         "Weg 7 a",
         "12345 Stadt"},
        {{{"Bezeichnung", "Muster GmbH"}, {"AuslandsPLZ", "A-1010"}, {"Ort", "Wien"}, {"Land", "AT"}},
         "Muster GmbH",
         "<nicht gesetzt>",
         "A-1010 Wien AT"},
        {{{"Name", "Muster"}, {"GKPLZ", "99999"}, {"Ort", "Stadt"}, {"PostfachOrt", "Postort"}},
         "Muster",
         "<nicht gesetzt>",
         "99999 Postort"},
        {{{"Name", "Muster"}, {"Str", "Weg"}, {"Postfach", "1234"}, {"PostfachPLZ", "54321"}, {"Ort", "Stadt"}},
         "Muster",
         "Postfach 1234",
         "54321 Stadt"},
    };
    // The ids are assigned by position, so their order has to match the members of
    // Anschriftfelder; two swapped ids would still compile and merely fill the wrong lines.
    Anschriftfelder felder{"/B/Bezeichnung", "/B/Vorname",     "/B/Name",     "/B/Str",
                           "/B/Hausnummer",  "/B/HNrZusatz",   "/B/PLZ",      "/B/Ort",
                           "/B/Land",        "/B/AuslandsPLZ", "/B/Postfach", "/B/PostfachPLZ",
                           "/B/PostfachOrt", "/B/GKPLZ",       "/B/Telefon",  "/B/Email"};
    for (const auto& [werte, name, strasse, plzort] : kCases) {
        Druck druck;
        for (const auto& [feld, wert] : werte) druck.state.dataSet.add("/B/" + feld, wert);
        druck.state.dataSet.add("/B/Telefon", "0301234");
        druck.inputVariables.setStringVariable("absender.prefix.telefonnr", "Telefon: ");
        // The number 2 becomes part of the variable names, as in export.absender.2.name, which
        // lets several sender blocks exist side by side.
        EXPECT_TRUE(
            druck.fixation.exportAbsender(druck.state, druck.inputVariables, druck.exportVariables, 2, "Von:", felder));
        EXPECT_EQ(druck.exported("export.absender.2.ueberschrift"), "Von:");
        EXPECT_EQ(druck.exported("export.absender.2.name"), name);
        EXPECT_EQ(druck.exported("export.absender.2.strasseMitHausNr"), strasse) << name;
        EXPECT_EQ(druck.exported("export.absender.2.plzort"), plzort) << name;
        EXPECT_EQ(druck.exported("export.absender.2.telefonnr"), "Telefon: 0301234");
        EXPECT_EQ(druck.exported("export.absender.2.email"), "<nicht gesetzt>");
    }
    // A town without a name or designation is not enough for a block: the method returns false and
    // exports nothing at all, not even the heading.
    Druck ohneName;
    ohneName.state.dataSet.add("/B/Ort", "Stadt");
    EXPECT_FALSE(ohneName.fixation.exportAbsender(ohneName.state, ohneName.inputVariables, ohneName.exportVariables, 2,
                                                  "Von:", felder));
    EXPECT_TRUE(ohneName.exportVariables.entries().empty());
}

// The simple variant takes name, street, postcode, town, telephone and e-mail in this order and
// prints the street as it stands, without a separate house number. With no postcode the town
// appears without a leading blank. The prefix is added when there is an e-mail value, and the
// missing telephone number stays unset.
TEST(BaseFixation2, PlainSenderBlockFromItsSixFields) {
    Druck druck;
    druck.state.dataSet.add("/D/Name", "Lieferant");
    druck.state.dataSet.add("/D/Strasse", "Weg 1");
    druck.state.dataSet.add("/D/Ort", "Stadt");
    druck.state.dataSet.add("/D/Email", "a@b.de");
    druck.inputVariables.setStringVariable("absender.prefix.email", "E-Mail: ");
    druck.fixation.exportAbsenderWerte(druck.state, druck.inputVariables, druck.exportVariables, 1,
                                       "Von:", {"/D/Name", "/D/Strasse", "/D/PLZ", "/D/Ort", "/D/Telefon", "/D/Email"});
    EXPECT_EQ(druck.exported("export.absender.1.name"), "Lieferant");
    EXPECT_EQ(druck.exported("export.absender.1.plzort"), "Stadt");
    EXPECT_EQ(druck.exported("export.absender.1.telefonnr"), "<nicht gesetzt>");
    EXPECT_EQ(druck.exported("export.absender.1.email"), "E-Mail: a@b.de");
}

TEST(BaseFixation2, DebugVariablesOnlyInTheDebugMode) {
    Druck druck;
    // The text property of the item holds the name of the variable to create, while the field's
    // own value becomes its content: debug.a receives "eins".
    druck.state.dataSet.add("TavoPrintDebugVariable.1", "eins").item =
        AbstractDataItem({{.name = "TavoPrintDebugVariable", .type = PropertyType::Text, .text = "debug.a"}});
    // Has a value but no item naming a target variable, so it is passed over; the search still
    // goes on to the third entry.
    druck.state.dataSet.add("TavoPrintDebugVariable.2", "zwei");
    druck.state.dataSet.add("TavoPrintDebugVariable.3", "drei").item =
        AbstractDataItem({{.name = "TavoPrintDebugVariable", .type = PropertyType::Text, .text = "debug.c"}});
    // No print mode has been set yet, so nothing may be exported although matching entries exist.
    druck.fixation.exportDebugVariablen(druck.state, druck.exportVariables, "TavoPrintDebugVariable");
    EXPECT_TRUE(druck.exportVariables.entries().empty());

    druck.state.global.setIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), PRINT_MODE_DEBUG);
    druck.fixation.exportDebugVariablen(druck.state, druck.exportVariables, "TavoPrintDebugVariable");
    EXPECT_EQ(druck.exported("debug.a"), "eins");
    EXPECT_EQ(druck.exported("debug.c"), "drei");
    // Counting the entries makes sure that the second field was not exported under some other
    // name.
    EXPECT_EQ(druck.exportVariables.entries().size(), 2u);
}

TEST(BaseFixation2, SenderBlockFromABasePathAndDocumentTypeTexts) {
    Druck druck;
    druck.state.dataSet.add("/U/Name", "Muster");
    druck.state.dataSet.add("/U/Str", "Hauptstr.");
    druck.state.dataSet.add("/U/PLZ", "10115");
    // Holds bare names here, not full ids. exportAbsenderAusBasispfad puts the base path in front,
    // so /U and Name lead to the entry /U/Name. Members not set below keep their defaults.
    Anschriftfelder namen;
    namen.bezeichnung = "Bezeichnung";
    namen.name = "Name";
    namen.str = "Str";
    namen.plz = "PLZ";
    EXPECT_TRUE(druck.fixation.exportAbsenderAusBasispfad(druck.state, druck.inputVariables, druck.exportVariables, 2,
                                                          "An:", "/U", namen, AbsenderLayout::Anschrift));
    EXPECT_EQ(druck.exported("export.absender.2.name"), "Muster");
    EXPECT_EQ(druck.exported("export.absender.2.strasseMitHausNr"), "Hauptstr.");
    EXPECT_EQ(druck.exported("export.absender.2.plzort"), "10115");
    // The same names serve the simple layout as well, where str alone supplies the street line.
    EXPECT_TRUE(druck.fixation.exportAbsenderAusBasispfad(druck.state, druck.inputVariables, druck.exportVariables, 1,
                                                          "Von:", "/U", namen, AbsenderLayout::Einfach));
    EXPECT_EQ(druck.exported("export.absender.1.strasseMitHausNr"), "Hauptstr.");
    // Nothing is stored below /X, so no name is found and the method reports that there is no
    // block.
    EXPECT_FALSE(druck.fixation.exportAbsenderAusBasispfad(druck.state, druck.inputVariables, druck.exportVariables, 3,
                                                           "An:", "/X", namen, AbsenderLayout::Anschrift));

    // One call writes to two places: the type goes to the global variables, the description and
    // the signature line to the export variables.
    druck.fixation.exportDokumentTyp(druck.state.global, druck.exportVariables, "FZD", "Beschreibung", "Linie");
    EXPECT_EQ(druck.state.global.text("export.dokument.typ"), "FZD");
    EXPECT_EQ(druck.exported("export.block103031.beschreibung"), "Beschreibung");
    EXPECT_EQ(druck.exported("export.block1030.unterschriftlinie"), "Linie");
}

}  // namespace
}  // namespace tavo::print2::businesslogic
