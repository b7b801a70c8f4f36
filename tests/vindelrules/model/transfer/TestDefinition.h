#pragma once

// A value-transfer definition and a validator of the tests' own, over two instances of the test data type:
// values are carried from a source that the tables mark as a source of transfers into a target.

#include <memory>
#include <utility>
#include <vector>

#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/transfer/IZuordnungsDefinition.h"

namespace vindelrules_39_0::testing {

/// Reports one value error per run when told to, and counts its runs.
class TestValidator : public IVRValidator {
public:
    void checkAll(const IDaten*, const ApplikationsBedingungen&, IErgebnis* ergebnis, const ValidierungsModus&,
                  const ILogger*) const override {
        ++laeufe;
        if (!meldeFehler) return;
        const RtExternalIdentifier feld("/Kopf/Name", {1, 1}, NUMBER_NONE);
        ergebnis->fehler("formalePruefung", "feldLeer", &feld, "leer", ART_WERTFEHLER, {&feld}, {}, {});
    }
    void check(const IDaten*, const IdentifierSet&, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus&, const ILogger*) const override {}
    const IMetaDatenartVZApp* getMeta() const override { return nullptr; }
    boost::any getProperty(const std::string&) const override { return {}; }

    bool meldeFehler = false;
    mutable int laeufe = 0;
};

/// Reports the same group numbers and fill number for every rule.
class TestDefinition : public IZuordnungsDefinition {
public:
    explicit TestDefinition(const IMetaDatenartVZApp& ziel) : ziel_(ziel) {}

    const std::vector<TransferRule>& getRegeln() const override { return regeln; }
    const IMetaDatenartVZApp& getZielDatenart() const override { return ziel_; }
    const IVRValidator& getValidator() const override { return validator; }
    RegelGruppen getGruppen(std::int32_t, const InterneWerte&, const InterneWerte&) const override { return gruppen; }

    std::vector<TransferRule> regeln;
    TestValidator validator;
    RegelGruppen gruppen;

private:
    const IMetaDatenartVZApp& ziel_;
};

/// A target of the identifiers `ziele`, converted by kind NONE unless told otherwise.
inline TransferTarget ziel(std::string ziele, std::int32_t art = 11) {
    TransferTarget target;
    target.ziele = std::move(ziele);
    target.konvertierung.art = art;
    target.gueltig = true;
    return target;
}

/// Source and target data types, the definition attached to the source.
struct Uebernahme {
    std::unique_ptr<MetaDatenartVZApp> quelle = baueTestDatenart({.mitUebernahmeFeldern = true, .quellDatenart = true});
    std::unique_ptr<MetaDatenartVZApp> zielart = baueTestDatenart({.mitUebernahmeFeldern = true});
    std::shared_ptr<TestDefinition> definition = std::make_shared<TestDefinition>(*zielart);

    Uebernahme() { quelle->setZuordnungsDefinition(definition); }

    /// A rule over the two data types; parts, kinds and positions are given by the test.
    TransferRuleDaten regel(std::int32_t nummer) const {
        TransferRuleDaten daten;
        daten.nummer = nummer;
        daten.quellDatenart = quelle.get();
        daten.zielDatenart = zielart.get();
        return daten;
    }
};

}  // namespace vindelrules_39_0::testing
