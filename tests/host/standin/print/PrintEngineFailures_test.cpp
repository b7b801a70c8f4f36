/*
 * Damages the fixture's page description one spot at a time and checks that the print answers with
 * the right code, logs a line naming the cause and does not end in a save. Two further tests cover
 * a writer that fails on saving and input that is empty from the start. The writer's recorded
 * calls and the log belong to the fixture and carry over from print to print, so the case loop
 * empties both first.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/host/standin/print/PrintEngineFixture.h"

namespace {

using namespace tavo::standin::print;
using namespace tavo::standin::print::testing;

// Each case replaces from by to in the description. Many cases share a code, and logLine then
// tells them apart.
struct FailureCase {
    const char* from;
    const char* to;
    std::int32_t code;
    const char* logLine;
};

TEST_F(PrintEngineTest, EachFailureGivesItsCodeAndSaysWhatFailed) {
    // Seventy open tags pass the limit of 64 levels. None is closed, so the depth must be refused
    // before the missing end tags are. The string needs a name of its own because the case below
    // keeps only its c_str() pointer.
    const std::string deep = std::string("<formatvorlagen typ=\"PDF\">") + [] {
        std::string nested;
        for (int i = 0; i < 70; ++i) nested += "<a>";
        return nested;
    }();
    // An unknown element and a known one that is not registered share a code: Blinktext and
    // DruckLinie both give kUnknownElement. The variable fehler picks how TestFixation fails:
    // print gives kFixationFailed with the source position, laufzeit the general kRenderingFailed.
    const FailureCase kCases[] = {
        {"<tavoprint ", "<tavoprint <", kPageDescriptionUnreadable, "the page description cannot be read: line 2"},
        {"<tavoprint ", "<!DOCTYPE tavoprint [<!ENTITY x \"y\">]><tavoprint ", kPageDescriptionUnreadable,
         "a document type declaration is not allowed"},
        {"<formatvorlagen typ=\"PDF\">", deep.c_str(), kPageDescriptionUnreadable, "nest deeper than 64 levels"},
        {"<laufdaten>", "<laufdaten><seite/>", kPageDescriptionUnreadable, "unknown element seite inside laufdaten"},
        {"<ausgabe vorlage=\"daten\"/>", "<ausgabe vorlage=\"date\"/>", kPageDescriptionUnreadable,
         "ausgabe names the template date, which is missing"},
        {"<block name=\"Betraege\" ", "<block name=\"Betraege\" fortsetzungsvorlage=\"weiter\" ",
         kPageDescriptionUnreadable, "the block Betraege names the template weiter, which is missing"},
        {"groesse=\"12\"", "groesse=\"zwoelf\"", kPageDescriptionUnreadable,
         "attribute \"groesse\" of HaruDruckText is no number: \"zwoelf\""},
        {"klassenname=\"XMLDruckTextFrei\"", "klassenname=\"XMLDruckTextFett\"", kUnknownClass,
         "unknown element class XMLDruckTextFett"},
        {"klassenname=\"TestFixation\"", "klassenname=\"FehlendeFixierung\"", kUnknownClass,
         "unknown class FehlendeFixierung: the object factory has no allocator for it"},
        {"wert=\"Zweiter,Erster\"", "wert=\"Zweiter,Dritter\"", kPageDescriptionUnreadable,
         "the component Dritter of benutzeKomponenten is missing"},
        {"<Laufdatenbereich ", "<Blinktext/><Laufdatenbereich ", kUnknownElement, "unknown output element Blinktext"},
        {"<Laufdatenbereich ", "<DruckLinie x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/><Laufdatenbereich ", kUnknownElement,
         "is not enabled by a registrierklasse"},
        {"<vorlage name=\"daten\">",
         "<bedingtevorlage name=\"b\"><alternativen><bedingung auswerten=\"Bedingung_gibtsNicht\"/>"
         "</alternativen></bedingtevorlage><vorlage name=\"daten\">",
         kUnknownCondition, "unknown condition Bedingung_gibtsNicht"},
        {"klassenname=\"RecordingAttendant\"", "klassenname=\"TestFixation\"", kWrongClassKind,
         "the class TestFixation is no IteratorAttendant"},
        {"<variable varname=\"feldid.name\"",
         "<variable varname=\"fehler\" varstringwert=\"print\"/><variable "
         "varname=\"feldid.name\"",
         kFixationFailed,
         "the fixation TestFixation ended the print: Keine Steuerfalldaten (TestFixation.cpp, line 42)"},
        {"<variable varname=\"feldid.name\"",
         "<variable varname=\"fehler\" varstringwert=\"laufzeit\"/><variable "
         "varname=\"feldid.name\"",
         kRenderingFailed, "the print failed: Position 7"},
        {"<vorlage name=\"blockkopf\">", "<vorlage name=\"blockkopf\"><Laufdatenbereich vordruck=\"Formular\"/>",
         kPageDescriptionUnreadable, "cannot stand in a template of the print data's blocks or fields"},
        {"<vorlage name=\"fuss\">", "<vorlage name=\"fuss\"><HaruDruckText inhalt=\"x\"/>", kPageDescriptionUnreadable,
         "cannot stand in the footer template"},
    };
    for (const auto& [from, to, code, logLine] : kCases) {
        // A line left over from an earlier case could satisfy hasErrorLine for this one.
        log_.str("");
        writer_->calls.clear();
        EXPECT_EQ(print(changed({{from, to}})), code) << to;
        EXPECT_TRUE(hasErrorLine(logLine)) << log_.str();
        // A failure may strike before the writer's first call, so an empty record passes, and
        // back() must not be called on it.
        EXPECT_TRUE(writer_->calls.empty() || !writer_->calls.back().starts_with("save(")) << to;
    }
}

TEST_F(PrintEngineTest, AFailedWriteIsReportedWithItsReason) {
    writer_->saveFailure = "kein Platz";
    EXPECT_EQ(print(kPageDescription), kPdfNotWritten);
    EXPECT_TRUE(hasErrorLine("the PDF cannot be written to out\\sub\\block.pdf: kein Platz")) << log_.str();
}

TEST_F(PrintEngineTest, AnEmptyDescriptionOrFileNamePrintsNothing) {
    EXPECT_EQ(print(""), kPageDescriptionUnreadable);
    EXPECT_TRUE(hasErrorLine("the page description cannot be read")) << log_.str();

    // The engine is driven directly here, because the file name to be emptied sits in the print
    // data and not in the description.
    FakePrintDaten daten(defaultFields(), vorgang_.transferDaten);
    daten.pdfDateiname.clear();
    PrintEngine engine([this] { return std::make_unique<RecordingPageWriter>(writer_); });
    EXPECT_EQ(engine.createPdf(vorgang_, daten, *makeTestFactory(), kPageDescription, false, 0, 0), kPdfNotWritten);
    EXPECT_TRUE(hasErrorLine("the print data name no PDF file")) << log_.str();
    // Nothing was cleared after the print of the empty description, so this covers both prints.
    EXPECT_TRUE(writer_->calls.empty());
}

}  // namespace
