#include "comp/tavoqor2/print/attendants/BasicIteratorAttendant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/api/PrintVariables.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakePrint.h"
#include "tests/comp/support/FakeTemplateInstance.h"

namespace tavo::print2 {
namespace {

using fakes::FakeDataField;
using fakes::FakeFormatState;
using fakes::FakeVariables;
using plugin2::iface::LOG_DETAIL;
using plugin2::iface::LOG_ERROR;

/// A field's own store as the engine makes it: fresh for each field, and reading through to the store of
/// the block around it for what it does not hold itself.
class FieldVariables : public FormatStateVariables {
public:
    explicit FieldVariables(const FakeVariables& block) : block_(block) {}

    bool getStringVariable(const std::string& name, std::string& value) const override {
        return own.getStringVariable(name, value) ||
               (!own.isVariableSet(name) && block_.getStringVariable(name, value));
    }
    bool getIntVariable(const std::string& name, std::int32_t& value) const override {
        return own.getIntVariable(name, value) || (!own.isVariableSet(name) && block_.getIntVariable(name, value));
    }
    void setStringVariable(const std::string& name, const std::string& value) override {
        own.setStringVariable(name, value);
    }
    void setIntVariable(const std::string& name, std::int32_t value) override { own.setIntVariable(name, value); }
    void setUnsignedVariable(const std::string& name, std::uint32_t value) override {
        own.setUnsignedVariable(name, value);
    }
    bool isVariableSet(const std::string& name) const override {
        return own.isVariableSet(name) || block_.isVariableSet(name);
    }
    std::int32_t getContextId() const override { return own.getContextId(); }

    FakeVariables own;

private:
    const FakeVariables& block_;
};

/// The engine walking one block: between fields the block's store is the local one; while a field is
/// rendered the field's store is, and the block's store encloses it.
class BlockWalk : public FormatState {
public:
    FormatStateVariables* getVariables(std::int32_t scope) override {
        if (scope == SCOPE_GLOBAL) return &global;
        if (field_) return &*field_;
        return &block;
    }
    FormatStateVariables* getEnclosingVariables(std::int32_t scope) override {
        return scope == SCOPE_LOCAL && field_ ? &block : getVariables(scope);
    }
    BaseObject* getService(const std::string&) override { return nullptr; }

    /// Renders a field with a fresh store and answers its space before, nullopt when none is set.
    std::optional<std::string> renderField(BasicIteratorAttendant& attendant) {
        field_.emplace(block);
        FakeDataField field;
        fakes::FakeTemplateInstance instance;
        attendant.processField(*this, instance, field);
        std::optional<std::string> platz = field_->own.text("haru.platzDavor");
        field_.reset();
        return platz;
    }

    FakeVariables global, block;

private:
    std::optional<FieldVariables> field_;
};

TEST(BasicIteratorAttendant, SpacesOnlyTheFirstFieldAfterABlockStartOrANewMehrfachzeilenindex) {
    fakes::FakeHost host;
    BlockWalk walk;
    BasicIteratorAttendant attendant;
    walk.block.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");

    attendant.markiereBlockanfang(walk);
    EXPECT_EQ(walk.renderField(attendant), "2");
    EXPECT_EQ(walk.renderField(attendant), std::nullopt);
    EXPECT_EQ(walk.renderField(attendant), std::nullopt);
    attendant.setAktuellerMzi(walk, 2);
    EXPECT_EQ(walk.renderField(attendant), "2");
    EXPECT_EQ(walk.renderField(attendant), std::nullopt);

    // A template that gives no spacing gets the default.
    walk.block.values.erase("layout.pdf.zeilenabstand.erstesFeldImBlock");
    attendant.markiereBlockanfang(walk);
    EXPECT_EQ(walk.renderField(attendant), "5");
    EXPECT_TRUE(host.logger.has({LOG_DETAIL,
                                 "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                                 "Seitenbeschreibung definiert - ignoriere und benutze Default: 5"}));
}

TEST(BasicIteratorAttendant, FillsTheFieldVariablesAndSetsKennzahlVariablesOnlyForAFieldWithKennzahl) {
    struct Case {
        std::optional<std::string> sachbereich, kennzahl;
        std::optional<std::string> expectedKz, expectedKzWert;
        const char* log;
    };
    const Case kCases[] = {
        {"11", "81", "81", "1.234,56", "\tfeld.kz\t:\t81"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         "Keine Kennzahl fuer Feld mit ID=/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81 gesetzt"},
    };
    for (const Case& c : kCases) {
        fakes::FakeHost host;
        FakeFormatState state;
        FakeDataField field;
        field.feldformat = "Zahl";
        field.nachkommastellen = 2;
        field.wert = "123456";
        field.sachbereich = c.sachbereich;
        field.kennzahl = c.kennzahl;
        fakes::FakeTemplateInstance instance;

        BasicIteratorAttendant().processField(state, instance, field);

        EXPECT_EQ(state.local.text(getPrintOutput_VAR_FIELD_VALUE()), "1.234,56");
        EXPECT_EQ(state.local.text(getPrintOutput_VAR_FIELD_SBKEY()), "99");
        EXPECT_EQ(state.local.text(getPrintOutput_VAR_FIELD_SB()), c.sachbereich);
        EXPECT_EQ(state.local.text(getPrintOutput_VAR_FIELD_KZ()), c.expectedKz);
        EXPECT_EQ(state.local.text(getPrintOutput_VAR_FIELD_KZVALUE()), c.expectedKzWert);
        EXPECT_TRUE(host.logger.has({LOG_DETAIL, c.log})) << c.log;
        EXPECT_TRUE(host.logger.has({LOG_DETAIL,
                                     "Befuellung des Contexts mit Context-ID=7mit Werten aus Feld mit Kennung = "
                                     "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81"}));
    }
}

TEST(BasicIteratorAttendant, FormatsWithTheYearOfTheLocalStoreAndTheViewOfTheDataSetService) {
    fakes::FakeHost host;
    FakeFormatState state;
    fakes::FakePrintDaten view;
    view.enumerationTexte[{"/A/Art", "1"}] = "Erste Art";
    state.dataSet.printDaten = &view;
    state.local.setStringVariable("export.meta.veranlagungszeitraum", "2021");
    state.local.setStringVariable("oberflaechenwertDrucken", "");
    BasicIteratorAttendant attendant;

    FakeDataField datum;
    datum.feldformat = "Datum";
    datum.datumsformat = "TT.MM.";
    datum.wert = "24.12.";
    std::string wert, kennzahlWert;
    attendant.formatiereFeldwert(state, datum, wert, kennzahlWert);
    EXPECT_EQ(wert, "24.12.2021");
    EXPECT_EQ(kennzahlWert, "2412");

    FakeDataField art;
    art.id = "/A/Art";
    art.feldformat = "Enumeration";
    art.wert = "1";
    attendant.formatiereFeldwert(state, art, wert, kennzahlWert);
    EXPECT_EQ(wert, "Erste Art");

    // Without the service there is no view: the value prints as it is.
    state.offersDataSet = false;
    attendant.formatiereFeldwert(state, art, wert, kennzahlWert);
    EXPECT_EQ(wert, "1");
    EXPECT_EQ(
        host.logger.at(LOG_ERROR),
        (std::vector<std::string>{"Kann Service TAVOData zum Zugriff auf TAVOData nicht auffinden - wird ignoriert",
                                  "DataSetService nicht gefunden - wird ignoriert"}));
}

TEST(BasicIteratorAttendant, RecordsFormUntersachbereichAndMehrfachzeilenindexAndWritesNothingWithoutALocalStore) {
    fakes::FakeHost host;
    FakeFormatState state;
    fakes::FakeTemplateInstance instance;
    BasicIteratorAttendant attendant;

    attendant.exportVordruck(state, instance, 3);
    attendant.setAktuellerUsb(state, 12);
    attendant.setAktuellerMzi(state, 4);
    EXPECT_EQ(state.local.text("vordrucknr"), "3");
    EXPECT_EQ(state.local.text("vordruck.name"), "Anmeldungssteuern");
    EXPECT_EQ(state.local.text("untersachbereich.aktuellerUSB"), "12");
    EXPECT_EQ(state.local.text("mzibereich.aktuellerMZI"), "4");

    FakeFormatState ohne;
    ohne.hasLocal = false;
    FakeDataField field;
    attendant.markiereBlockanfang(ohne);
    attendant.processField(ohne, instance, field);
    attendant.exportVordruck(ohne, instance, 3);
    attendant.setAktuellerUsb(ohne, 12);
    attendant.setAktuellerMzi(ohne, 4);
    const std::string kKeinBereich = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
    const std::string kKeinSpeicher =
        "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!";
    EXPECT_EQ(host.logger.at(LOG_ERROR),
              (std::vector<std::string>{kKeinBereich, kKeinBereich, kKeinSpeicher, kKeinSpeicher, kKeinSpeicher}));
    EXPECT_TRUE(ohne.enclosing.values.empty());
}

TEST(BasicIteratorAttendant, NamesLegalFormsAndReligionsByTheirCodes) {
    struct Case {
        const char* wert;
        const char* text;
    };
    const Case kRechtsformen[] = {
        {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {"35", "Gesellschaft mit beschränkter Haftung"},
        {"99", "Sonstige ausländische Rechtsform"},
        {"10", "Schlüssel unbekannt"},
        {"GmbH", "Schlüssel unbekannt"},
        {"", "Schlüssel unbekannt"},
    };
    BasicIteratorAttendant attendant;
    FakeDataField field;
    for (const auto& [wert, text] : kRechtsformen) {
        field.wert = wert;
        EXPECT_EQ(attendant.exportBeteiligte(field), text) << wert;
    }

    struct ReligionCase {
        const char* wert;
        const char* jahr;
        const char* text;
    };
    const ReligionCase kReligionen[] = {
        {"01", "2011", "evangelisch-lutherisch"},
        {"01", "2012", "Evangelisch-lutherisch"},
        {"01", "", "Evangelisch-lutherisch"},
        {"1", "2021", ""},
        {"30", "2021", ""},
    };
    FakeFormatState state;
    for (const auto& [wert, jahr, text] : kReligionen) {
        field.wert = wert;
        EXPECT_EQ(attendant.exportReligion(state, field, jahr), text) << wert << " " << jahr;
    }
}

}  // namespace
}  // namespace tavo::print2
