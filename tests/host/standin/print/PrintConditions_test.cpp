/*
 * Checks which alternative of a conditional template is printed for each kind of condition. Every
 * case rewrites the fixture's page description, prints it, and reads the choice from the paragraph
 * calls that the recording writer took down. The rewriting declares three variables, inserts the
 * conditional template and points the output at it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/host/standin/print/PrintEngineFixture.h"

namespace {

using namespace tavo::standin::print;
using namespace tavo::standin::print::testing;

struct ConditionCase {
    const char* condition;
    const char* printed;
};

// A conditional template after the heading, whose first alternative carries the condition under test and
// whose second always holds.
TEST_F(PrintEngineTest, AConditionalTemplatePrintsTheFirstAlternativeThatHolds) {
    // An absent variable equals nothing, so fehlt fails even against an empty value, and an empty
    // variable counts as not set. For Bedingung_istWahr the value ja is true and an is not. A
    // condition without auswerten holds, so nicht alone makes it fail.
    const ConditionCase kCases[] = {
        {R"(auswerten="Bedingung_variablenWert" varname="modus" varstringwert="ja")", "erste"},
        {R"(auswerten="Bedingung_variablenWert" varname="modus" varstringwert="nein")", "sonst"},
        {R"(auswerten="Bedingung_variablenWert" varname="fehlt" varstringwert="")", "sonst"},
        {R"(auswerten="Bedingung_istGesetzt" varname="modus")", "erste"},
        {R"(auswerten="Bedingung_istGesetzt" varname="leer")", "sonst"},
        {R"(auswerten="Bedingung_istGesetzt" varname="fehlt")", "sonst"},
        {R"(auswerten="Bedingung_istWahr" varname="modus")", "erste"},
        {R"(auswerten="Bedingung_istWahr" varname="schalter")", "sonst"},
        {R"(auswerten="Bedingung_istWahr" varname="modus" nicht="ja")", "sonst"},
        {R"(auswerten="SchalterBedingung")", "erste"},
        {R"(auswerten="SchalterBedingung" nicht="ja")", "sonst"},
        {R"(nicht="ja")", "sonst"},
    };
    for (const auto& [condition, printed] : kCases) {
        // The record outlives each print, so without this the paragraphs of earlier cases would be
        // collected again below.
        writer_->calls.clear();
        const std::string description = changed({
            {"<globalevariablen>", R"(<globalevariablen><variable varname="modus" varstringwert="ja"/>
               <variable varname="leer" varstringwert=""/><variable varname="schalter" varstringwert="an"/>)"},
            {R"(<ausgabe vorlage="daten"/>)", R"(<ausgabe vorlage="hinweis"/>)"},
            {R"(<vorlage name="daten">)", R"(<bedingtevorlage name="hinweis"><alternativen>
               <bedingung )" + std::string(condition) +
                                              R"(><HaruDruckText inhalt="erste"/></bedingung>
               <bedingung><HaruDruckText inhalt="sonst"/></bedingung>
               </alternativen></bedingtevorlage><vorlage name="daten">)"},
        });
        ASSERT_EQ(print(description), kPrintOk) << log_.str();
        Calls alternatives;
        for (const std::string& call : writer_->calls)
            if (call.starts_with("paragraph(erste") || call.starts_with("paragraph(sonst"))
                alternatives.push_back(call);
        // Comparing the whole list also catches a print of both alternatives or of neither.
        EXPECT_EQ(alternatives, Calls{std::string("paragraph(") + printed + "; normal 9 links; 0; 0)"}) << condition;
    }
}

}  // namespace
