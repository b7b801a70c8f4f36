#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/standin/StreamLogger.h"
#include "host/standin/print/PrintEngine.h"
#include "host/standin/print/PrintEngineCodes.h"
#include "tests/host/standin/print/PrintFakes.h"
#include "tests/host/standin/print/TestPrintClasses.h"

// A print through the engine's front door: a small page description, a fake print data view, the test's
// print classes in an object factory and a recording page writer, with the host log captured.

namespace tavo::standin::print::testing {

namespace iface = plugin2::iface;
using Calls = std::vector<std::string>;

// A form with one block that the data leave empty and one with two fields; a heading from a global variable
// that embeds the fixation's export, and a footer.
inline constexpr char kPageDescription[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<tavoprint template="test" vr-veranlagungszeitraum="2021" vr-datenart="Test" vr-label="1">
  <registrierklasse klassenname="XMLErstelleDokument" elementname="ErstelleDokument"/>
  <registrierklasse klassenname="XMLHaruDruckText" elementname="HaruDruckText"/>
  <registrierklasse klassenname="XMLDruckTextFrei" elementname="DruckTextFrei"/>
  <registrierklasse klassenname="XMLTabellenZeile" elementname="TabellenZeile"/>
  <registrierklasse klassenname="XMLDruckSpalte" elementname="DruckSpalte"/>
  <registrierklasse klassenname="XMLDruckSpalteDef" elementname="DruckSpalteDef"/>
  <registrierklasse klassenname="XMLLaufdatenbereich" elementname="Laufdatenbereich"/>
  <konfigurationen>
    <konfiguration name="server" klienten="server" typ="pdf">
      <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
        <variable name="benutzeKomponenten" wert="Fehlt"/>
      </komponente>
    </konfiguration>
    <konfiguration name="client" klienten="swhersteller" typ="pdf">
      <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
        <variable name="benutzeKomponenten" wert="Zweiter,Erster"/>
      </komponente>
      <komponente name="Erster" klassenname="RecordingAttendant"/>
      <komponente name="Zweiter" klassenname="RecordingAttendant">
        <variable name="setzeWerte" wert="ja"/>
      </komponente>
    </konfiguration>
  </konfigurationen>
  <fixierungen typ="PDF">
    <fixierungsklasse klassenname="TestFixation" exportvariablen="export.name">
      <variable varname="feldid.name" varstringwert="/Fall/Name"/>
    </fixierungsklasse>
    <globalevariablen>
      <variable varname="k_kopf" varstringwert="Fall von ${export.name}"/>
    </globalevariablen>
    <ausgabe vorlage="kopf"/>
    <ausgabe vorlage="daten"/>
  </fixierungen>
  <laufdaten>
    <vordruck name="Formular">
      <block name="Leer" vorlageRef="blockkopf" titel="Nie gedruckt">
        <feld id="/Fall/Fehlt" vorlage="zeile" zeile="1"/>
      </block>
      <block name="Betraege" vorlageRef="blockkopf" titel="Beträge im ${block.name}">
        <feld id="/Fall/Kz81" vorlage="zeile" zeile="12" bezeichnung="Umsätze (${feld.zeile})"/>
        <feld id="/Fall/Text" vorlage="zeile" zeile="13" bezeichnung="Text"/>
      </block>
    </vordruck>
  </laufdaten>
  <formatvorlagen typ="PDF">
    <vorlage name="kopf">
      <ErstelleDokument titel="${k_kopf}" fussvorlage="fuss"/>
      <HaruDruckText inhalt="${k_kopf}" schrift="fett" groesse="12"/>
      <HaruDruckText inhalt="Druckmodus ${tavoprint.context.druckmodus}, Betrieb ${tavo.betriebsmodus}" abstand="2"/>
      <HaruDruckText inhalt="  ${unbekannt} "/>
    </vorlage>
    <vorlage name="daten"><Laufdatenbereich vordruck="Formular"/></vorlage>
    <vorlage name="blockkopf"><HaruDruckText inhalt="${block.titel}" einzug="5"/></vorlage>
    <vorlage name="zeile">
      <DruckSpalteDef name="betrag" breite="30" ausrichtung="rechts"/>
      <TabellenZeile abstand="1">
        <DruckSpalte inhalt="${feld.zeile}" breite="10"/>
        <DruckSpalte inhalt="${feld.bezeichnung}"/>
        <DruckSpalte inhalt="${feld.kz}"/>
        <DruckSpalte inhalt="${feld.druckwert}" def="betrag" schrift="fett"/>
      </TabellenZeile>
    </vorlage>
    <vorlage name="fuss">
      <DruckTextFrei inhalt="Seite ${seite.nummer} von ${seite.anzahl}" x="190" y="285" ausrichtung="rechts"/>
    </vorlage>
  </formatvorlagen>
</tavoprint>
)xml";

class PrintEngineTest : public ::testing::Test {
protected:
    PrintEngineTest() : logger_(log_, iface::LOG_TRACE), installation_(logger_) { attendantCalls().clear(); }

    /// Prints `fields` with the page description and answers the engine's code.
    std::int32_t print(const std::string& pageDescription, std::vector<FakeField> fields = defaultFields()) {
        FakePrintDaten daten(std::move(fields), vorgang_.transferDaten);
        PrintEngine engine([this] { return std::make_unique<RecordingPageWriter>(writer_); });
        const auto factory = makeTestFactory();
        return engine.createPdf(vorgang_, daten, *factory, pageDescription, false, 0, 0);
    }

    /// The name as the fixation exports it, the money field of Kennzahl 81 in Sachbereich 11, and a text
    /// that looks like template text.
    static std::vector<FakeField> defaultFields() {
        return {textField("/Fall/Name", "Muster ${k_kopf}"),
                kennzahlField("/Fall/Kz81", "1234", "11", "81", "GeldBetragOhneCent"),
                textField("/Fall/Text", "${k_kopf}")};
    }

    struct Change {
        std::string from;
        std::string to;
    };
    /// The description with the first `from` of each change replaced by its `to`.
    static std::string changed(const std::vector<Change>& changes) {
        std::string text = kPageDescription;
        for (const auto& [from, to] : changes) {
            const std::size_t at = text.find(from);
            if (at == std::string::npos)
                ADD_FAILURE() << "not in the description: " << from;
            else
                text.replace(at, from.size(), to);
        }
        return text;
    }

    /// Whether the log has an error line of the engine that contains `text`.
    bool hasErrorLine(const std::string& text) const {
        std::istringstream lines(log_.str());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("[error] print: ") && line.find(text) != std::string::npos) return true;
        return false;
    }

    std::ostringstream log_;
    StreamLogger logger_;
    LoggerInstallation installation_;
    FakeVorgang vorgang_;
    std::shared_ptr<RecordingPageWriter::Record> writer_ = std::make_shared<RecordingPageWriter::Record>();
};

}  // namespace tavo::standin::print::testing
