/*
 * Checks how the attendant turns the properties of a data item into local variables of the format
 * state, under names that depend on its exportModus. The published helper configures a fresh
 * attendant, puts the properties into a fake field, runs processField and hands back the variables
 * left behind. Configuration comes before processField because it decides between mapped and
 * unchanged names. Log messages are read from a FakeHost that a test creates before the call,
 * although it is not passed to the attendant.
 */
#include "comp/tavoqor2/print/attendants/PropertyPublisherAttendant.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakePrint.h"
#include "tests/comp/support/FakeTemplateInstance.h"

namespace tavo::print2 {
namespace {

using fakes::FakeVariables;
using plugin2::iface::LOG_ERROR;
using plugin2::iface::LOG_WARNING;
using Modus = PropertyPublisherAttendant::ExportModus;

/// Configures the attendant as the template's component with this exportModus, or with none.
void configure(PropertyPublisherAttendant& attendant, const std::optional<std::string>& exportModus) {
    XMLConfigComponent configuration{
        .name = "PropertyPublisherAttendant", .className = "PropertyPublisherAttendant", .variables = {}};
    // Without a value the key is left out altogether, which is a different input from an empty
    // string; both end in Durchreichen.
    if (exportModus) configuration.variables["exportModus"] = *exportModus;
    attendant.configure(configuration);
}

DataItemProperty text(const char* name, const char* value) {
    return {.name = name, .type = PropertyType::Text, .text = value, .intValue = 0, .unsignedValue = 0};
}

/// The local variables that publishing a field with these properties leaves.
std::map<std::string, FakeVariables::Value> published(const std::optional<std::string>& exportModus,
                                                      std::vector<DataItemProperty> properties) {
    PropertyPublisherAttendant attendant;
    configure(attendant, exportModus);
    fakes::FakeFormatState state;
    fakes::FakeDataField field;
    // The item is optional in the fake field; left unset, processField logs an error and publishes
    // nothing.
    field.item.emplace(std::move(properties));
    fakes::FakeTemplateInstance instance;
    attendant.processField(state, instance, field);
    return state.local.values;
}

// Letter case is ignored but blanks are not: "MAPPING " with its trailing blank no longer matches
// and falls back to Durchreichen, as do an empty and a missing value.
TEST(PropertyPublisherAttendant, SelectsMappingByTheConfigurationInAnyLetterCase) {
    const std::pair<std::optional<std::string>, Modus> kCases[] = {
        {"MAPPING", Modus::Mapping},           {"mapping", Modus::Mapping},       {"Mapping", Modus::Mapping},
        {"DURCHREICHEN", Modus::Durchreichen}, {"MAPPING ", Modus::Durchreichen}, {"", Modus::Durchreichen},
        {std::nullopt, Modus::Durchreichen},
    };
    for (const auto& [value, modus] : kCases) {
        PropertyPublisherAttendant attendant;
        configure(attendant, value);
        EXPECT_EQ(attendant.exportModus(), modus) << value.value_or("-");
    }
}

// The property type picks the member that is published: Index2 is Int, so intValue 3 arrives as
// std::int32_t under feld.index.2, while Wertlaenge takes unsignedValue. Two properties drop out
// for different reasons: Unbekannt has no target name and logs an error, Kennzahl has a type that
// is not exported and logs a warning.
TEST(PropertyPublisherAttendant, MappingPublishesUnderTheTemplatesNamesWithTheirTypesAndSkipsUnmappedProperties) {
    fakes::FakeHost host;
    const auto variables = published(
        "MAPPING",
        {text("Wert", "100"),
         {.name = "Index2", .type = PropertyType::Int, .text = {}, .intValue = 3, .unsignedValue = 0},
         {.name = "Wertlaenge", .type = PropertyType::Unsigned, .text = {}, .intValue = 0, .unsignedValue = 3},
         text("Feldformat", "Zahl"),
         text("Unbekannt", "x"),
         {.name = "Kennzahl", .type = PropertyType{7}, .text = "81", .intValue = 0, .unsignedValue = 0}});

    const std::map<std::string, FakeVariables::Value> kExpected = {
        {"feld.wert", std::string("100")},
        {"feld.index.2", std::int32_t{3}},
        {"feld.wert.laenge", std::uint32_t{3}},
        {"feld.feldformat.wird.nicht.exportiert", std::string("Zahl")},
    };
    EXPECT_EQ(variables, kExpected);
    EXPECT_EQ(
        host.logger.at(LOG_ERROR),
        std::vector<std::string>{
            "Fehlende Information, worunter die Property [Unbekannt] veroeffentlicht werden soll - wird ignoriert"});
    EXPECT_EQ(host.logger.at(LOG_WARNING), std::vector<std::string>{"Property nicht exportiert: Kennzahl"});
}

// With no exportModus the property name itself becomes the variable name, so Wert stays "Wert"
// instead of turning into "feld.wert".
TEST(PropertyPublisherAttendant, PassesNamesThroughUnlessConfiguredOtherwise) {
    const auto variables = published(std::nullopt, {text("Wert", "100"), text("Index1", "1")});
    const std::map<std::string, FakeVariables::Value> kExpected = {{"Wert", std::string("100")},
                                                                   {"Index1", std::string("1")}};
    EXPECT_EQ(variables, kExpected);
}

TEST(PropertyPublisherAttendant, PublishesNothingForAFieldWithoutDataItem) {
    fakes::FakeHost host;
    fakes::FakeFormatState state;
    fakes::FakeDataField field;
    fakes::FakeTemplateInstance instance;
    PropertyPublisherAttendant attendant;
    configure(attendant, "MAPPING");
    // The field's item was never filled, so the call has to return normally after logging, without
    // throwing.
    attendant.processField(state, instance, field);
    EXPECT_TRUE(state.local.values.empty());
    EXPECT_EQ(host.logger.at(LOG_ERROR),
              std::vector<std::string>{"Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                                       "mit dem neuen Data API benutzt werden!"});
}

}  // namespace
}  // namespace tavo::print2
