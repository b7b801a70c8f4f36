#include "comp/ustva/print/UStVAVorbereitung.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/api/PrintException.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakePrint.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::ustva {
namespace {

using plugin2::iface::LOG_ERROR;

const std::string kSteuerfall = "/Anmeldungssteuern/Steuerfall/";
const std::string kNichtGesetzt = "<nicht gesetzt>";

/// The print of one block: engine state with data-set service, view and transfer data, and the template's
/// input variables.
struct Druck {
    Druck() {
        view.transferDaten = &transfer;
        view.definitionen = &definitionen;
        state.dataSet.printDaten = &view;
        input.setStringVariable("prefix.steuernummer", "Steuernummer ");
        input.setStringVariable("absender.unternehmer.ueberschrift", "Im Auftrag von:");
        input.setStringVariable("absender.berater.ueberschrift", "Bei Rückfragen wenden Sie sich bitte an:");
    }

    void run() { fixation.run(state, {}, input, exported); }
    std::string variable(const std::string& name) const {
        std::string value = kNichtGesetzt;
        exported.getStringVariable(name, value);
        return value;
    }

    fakes::FakeHost host;
    fakes::FakeTransferDaten transfer;
    fakes::FakeHostDefinitionen definitionen;
    fakes::FakePrintDaten view;
    fakes::FakeFormatState state;
    print2::SimplyTypedMap input, exported;
    UStVAVorbereitung fixation;
};

TEST(UStVAVorbereitung, TakesKindPeriodAndTaxNumberFromTheFirstReturnOfThePayload) {
    struct Case {
        std::map<std::string, std::string> werte;
        const char* unterfallart;
        const char* zeitraum;
        const char* steuernummer;
        const char* dateiname;
    };
    const Case kCases[] = {
        {{{"Umsatzsteuervoranmeldung/Jahr", "2021"},
          {"Umsatzsteuervoranmeldung/Zeitraum", "41"},
          {"Umsatzsteuervoranmeldung/Steuernummer", "111"},
          {"Dauerfristverlaengerung/Jahr", "2020"},
          {"Dauerfristverlaengerung/Zeitraum", "12"},
          {"Dauerfristverlaengerung/Steuernummer", "222"}},
         "58",
         "1. Kalendervierteljahr 2021",
         "Steuernummer L111",
         "2021UStVA111.pdf"},
        {{{"Dauerfristverlaengerung/Jahr", "2021"}, {"Dauerfristverlaengerung/Steuernummer", "222"}},
         "57",
         "Kalenderjahr 2021",
         "Steuernummer L222",
         "2021UStVA222.pdf"},
        {{{"Umsatzsteuersondervorauszahlung/Jahr", "2021"},
          {"Umsatzsteuersondervorauszahlung/Zeitraum", "3"},
          {"Umsatzsteuersondervorauszahlung/Steuernummer", "333"}},
         "57",
         "März 2021",
         "Steuernummer L333",
         "2021UStVA333.pdf"},
        {{{"Umsatzsteuervoranmeldung/Zeitraum", "41"}}, "", "Kalenderjahr ", "Steuernummer L", "UStVA.pdf"},
    };
    for (const Case& c : kCases) {
        Druck druck;
        for (const auto& [pfad, wert] : c.werte) druck.view.werte[kSteuerfall + pfad] = wert;
        druck.run();
        EXPECT_EQ(druck.variable("export.meta.unterfallart"), c.unterfallart) << c.dateiname;
        EXPECT_EQ(druck.variable("export.steuerfall.anmeldetyp"), c.unterfallart) << c.dateiname;
        EXPECT_EQ(druck.variable("export.anmeldungszeitraum"), c.zeitraum) << c.dateiname;
        EXPECT_EQ(druck.variable("export.steuernummer"), c.steuernummer) << c.dateiname;
        EXPECT_EQ(druck.variable("tavoprint.output.filename"), c.dateiname);
        EXPECT_EQ(druck.host.logger.has({LOG_ERROR, "Weder UStVA, UStDfV noch UStSV"}), *c.unterfallart == '\0')
            << c.dateiname;
    }
}

TEST(UStVAVorbereitung, NamesThePlugInAndRunsTheBaseFixation) {
    Druck druck;
    druck.state.global.setStringVariable("tavo.print.tavoPrintVersion", "2, 1, 0, 7");
    druck.transfer.testmerker = "700000004";
    druck.run();
    EXPECT_EQ(druck.state.global.text("tavo.print.PluginName"), "mivren");
    EXPECT_EQ(druck.state.global.text("tavo.print.PluginVersion"), "33, 2, 4, 0");
    EXPECT_EQ(druck.variable("export.meta.programmversion"), "gedruckt mit TAVO-Print 2.1.0/mivren 33.2.4");
    EXPECT_EQ(druck.variable("export.steuerfall.istTestfall"), "ja");
}

TEST(UStVAVorbereitung, MovesTheAdviserUpWhenTheEntrepreneurHasNoName) {
    const std::string unternehmer = kSteuerfall + "Unternehmer/";
    const std::string berater = kSteuerfall + "Berater/";
    struct Case {
        bool unternehmerMitName;
        const char* block2;
        const char* block3;
    };
    const Case kCases[] = {
        {true, "Muster GmbH", "Kanzlei Rat"},
        {false, "Kanzlei Rat", kNichtGesetzt.c_str()},
    };
    for (const Case& c : kCases) {
        Druck druck;
        druck.input.setStringVariable("absender.datenlieferant.ueberschrift", "Übermittelt von:");
        druck.state.dataSet.add("/Anmeldungssteuern/DatenLieferant/Name", "Lieferant");
        druck.state.dataSet.add(unternehmer + "Str", "Hauptstr.");
        if (c.unternehmerMitName) druck.state.dataSet.add(unternehmer + "Bezeichnung", "Muster GmbH");
        druck.state.dataSet.add(berater + "Name", "Kanzlei Rat");
        druck.run();
        EXPECT_EQ(druck.variable("export.absender.1.name"), "Lieferant");
        EXPECT_EQ(druck.variable("export.absender.1.ueberschrift"), "Übermittelt von:");
        EXPECT_EQ(druck.variable("export.absender.2.name"), c.block2);
        EXPECT_EQ(druck.variable("export.absender.3.name"), c.block3);
        EXPECT_EQ(
            druck.variable(c.unternehmerMitName ? "export.absender.3.ueberschrift" : "export.absender.2.ueberschrift"),
            "Bei Rückfragen wenden Sie sich bitte an:");
    }
}

TEST(UStVAVorbereitung, EndsQuietlyWithoutDataButLetsTheBaseFixationStopWithoutGlobalVariables) {
    {
        Druck ohneService;
        ohneService.state.offersDataSet = false;
        ohneService.run();
        EXPECT_TRUE(ohneService.exported.entries().empty());
        EXPECT_TRUE(ohneService.state.global.values.empty());
    }
    {
        Druck ohneView;
        ohneView.state.dataSet.printDaten = nullptr;
        ohneView.run();
        EXPECT_TRUE(ohneView.exported.entries().empty());
        EXPECT_TRUE(
            ohneView.host.logger.has({LOG_ERROR, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"}));
    }
    Druck ohneGlobale;
    ohneGlobale.state.hasGlobal = false;
    try {
        ohneGlobale.run();
        FAIL() << "no exception";
    } catch (const print2::PrintException& e) {
        EXPECT_STREQ(e.what(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    }
    EXPECT_TRUE(ohneGlobale.exported.entries().empty());
}

}  // namespace
}  // namespace tavo::ustva
