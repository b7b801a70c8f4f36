/*
 * Tests how PredefinedTypeTable joins a type name to its verifier, its conversion and its error
 * key. The fixture packs a field, an error collector, a view and the fake host into a
 * FormatCheckContext and runs checkField on it. Tests then look at two separate results: the
 * returned code with its two flags, and the errors left in the collector. Whether a tax number is
 * converted first depends on the view, so the fixture keeps one view that asks for it and one that
 * does not.
 */
#include "vindelrules/verifiers/PredefinedTypeTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/vindelrules/verifiers/FakeDefdaten.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/DarstellungsInformation.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/verifiers/FeldtypRegistry.h"

namespace vindelrules_39_0 {
namespace {

using testfakes::FakeDefdaten;
using testfakes::fehlertextVon;
using ::testing::Pair;

class Feld final : public IIdentifier {
public:
    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getNumber() const override { return -2; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<Feld>(*this); }

private:
    // Each part of the path takes one index from indices_, so messages show the field as
    // Kopf[1]/StNr[1]. The expected error text further down depends on both members.
    std::string name_ = "Kopf/StNr";
    Indices indices_ = {1, 1};
};

struct Fehler {
    std::string key;
    std::string text;
};

class Sammler final : public IErgebnis {
public:
    std::vector<Fehler> fehlerListe;

    // Hints are dropped, so an empty fehlerListe says nothing about them.
    int hinweis(const std::string&, const std::string&, const IIdentifier*, const std::string&, std::int32_t,
                const IdentifierSet&, const IdentifierSet&, const IdentifierSet&) override {
        return 0;
    }
    // Keeps just the key and the text; the field and the identifier sets are not recorded.
    int fehler(const std::string&, const std::string& id, const IIdentifier*, const std::string& text, std::int32_t,
               const IdentifierSet&, const IdentifierSet&, const IdentifierSet&) override {
        fehlerListe.push_back({id, text});
        return 0;
    }
    int anzahl(std::int32_t) const override { return static_cast<int>(fehlerListe.size()); }
};

Darstellung darstellungMit(bool konvertiereSteuernummer) {
    DarstellungsInformation info;
    // Without conversion the entry is absent altogether, not set to another value.
    if (konvertiereSteuernummer) info.set("KonvertiereSteuernummer", "j");
    return Darstellung('.', info, 2021);
}

class PredefinedTypeTableTest : public ::testing::Test {
protected:
    // The context holds plain pointers to fixture members and to the caller's view, all of which
    // outlive the call. Errors pile up in sammler over several calls within one test.
    PredefinedTypeResult pruefe(const char* typ, const std::string& wert, const Darstellung& darstellung,
                                bool lomp = false) {
        FormatCheckContext kontext;
        kontext.wert = wert;
        kontext.feld = &feld;
        kontext.ergebnis = &sammler;
        kontext.darstellung = &darstellung;
        kontext.defdaten = &defdaten;
        kontext.lomp = lomp;
        return PredefinedTypeTable(typ).checkField(kontext);
    }

    // GoogleTest builds a new fixture for each test, so the query counter and the error list start
    // empty every time.
    FakeDefdaten defdaten;
    Feld feld;
    Sammler sammler;
    const Darstellung ohneKonvertierung = darstellungMit(false);
    const Darstellung mitKonvertierung = darstellungMit(true);
};

// The flags separate results that share code 0: (0, 1, true) is a value the verifier accepted, (0,
// 1, false) a display form that did not convert, and (0, 0, false) a field that was skipped.
MATCHER_P3(IsResult, code, formalResult, isVerifierResult, "") {
    return arg.code == code && arg.formalResult == formalResult && arg.isVerifierResult == isVerifierResult;
}

TEST_F(PredefinedTypeTableTest, ChecksThroughTheVerifierOfTheType) {
    EXPECT_THAT(pruefe("Steuernummer", "9181081508155", ohneKonvertierung), IsResult(0, 1, true));
    // Without conversion a tax number is expected in its internal form.
    EXPECT_THAT(pruefe("Steuernummer", "181/815/08155@91", ohneKonvertierung), IsResult(1001, 1, true));
    EXPECT_THAT(pruefe("IBAN", "abc", ohneKonvertierung), IsResult(601, 1, true));
    EXPECT_TRUE(sammler.fehlerListe.empty()) << "verifier codes are reported by the format";
}

TEST_F(PredefinedTypeTableTest, PreFilledReturnsSkipTheConvertibleTypes) {
    // The last argument sets lomp. Without it "abc" would reach the tax-number verifier and be
    // refused; with it the field is passed over.
    EXPECT_THAT(pruefe("Steuernummer", "abc", ohneKonvertierung, true), IsResult(0, 0, false));
    // Loading the test table does not go through the counted queries, so the count is still 0
    // here.
    EXPECT_EQ(defdaten.anfragen, 0) << "no verifier ran";
    // An IBAN has no display form to wait for, so lomp changes nothing and the verifier still
    // answers 601.
    EXPECT_THAT(pruefe("IBAN", "abc", ohneKonvertierung, true), IsResult(601, 1, true));
}

TEST_F(PredefinedTypeTableTest, TaxNumberInDisplayFormIsConvertedBeforeItIsVerified) {
    // "181/815/08155@91" becomes 9181081508155 and passes. With 08156 the conversion still
    // succeeds and the verifier then refuses the check digit with 1005, which leaves the collector
    // empty.
    EXPECT_THAT(pruefe("Steuernummer", "181/815/08155@91", mitKonvertierung), IsResult(0, 1, true));
    EXPECT_THAT(pruefe("Steuernummer", "181/815/08156@91", mitKonvertierung), IsResult(1005, 1, true));
    EXPECT_TRUE(sammler.fehlerListe.empty());

    // A display form that does not convert is one formal error with the conversion's message.
    EXPECT_THAT(pruefe("Steuernummer", "181/815/08155@", mitKonvertierung), IsResult(0, 1, false));
    // ASSERT ends the test here if the list is empty, since the next lines access its first
    // element.
    ASSERT_EQ(sammler.fehlerListe.size(), 1u);
    EXPECT_EQ(sammler.fehlerListe[0].key, "ungueltigeSteuernummer");
    EXPECT_EQ(sammler.fehlerListe[0].text,
              "Feld '$/[]/Kopf[1]/StNr[1]$': Sie haben eine ungültige Steuernummer angegeben.");
}

TEST_F(PredefinedTypeTableTest, ErrorKeys) {
    // IDNr has two keys: 705, the code for numbers such as 00123456785, gets its own, and 704 gets
    // the general one. Code 1 in the loop below is no special code, so each type must answer with
    // the key of its registry entry.
    EXPECT_EQ(PredefinedTypeTable("IDNr").errorKeyFor(705), "testIDNummer");
    EXPECT_EQ(PredefinedTypeTable("IDNr").errorKeyFor(704), "ungueltigeIDNummer");
    for (const auto& eintrag : vordefinierteFeldtypen()) {
        EXPECT_EQ(PredefinedTypeTable(std::string(eintrag.name)).errorKeyFor(1), eintrag.fehlerKey);
    }
}

TEST_F(PredefinedTypeTableTest, AnUnknownTypeFailsOnItsFirstCheck) {
    // Construction accepts an unknown name, and the error comes on use. checkValue and checkField
    // fail with the registry's message and errorKeyFor with its own, while convert raises nothing
    // and returns the value unchanged.
    const PredefinedTypeTable tabelle("steuernummer");
    EXPECT_EQ(fehlertextVon<std::runtime_error>([&] { tabelle.checkValue("9181081508155", &defdaten); }),
              "Ungueltiger Vordefinierter Typ");
    EXPECT_EQ(fehlertextVon<std::runtime_error>([&] { pruefe("steuernummer", "1", ohneKonvertierung); }),
              "Ungueltiger Vordefinierter Typ");
    EXPECT_EQ(fehlertextVon<std::runtime_error>([&] { tabelle.errorKeyFor(1001); }), "FeldtypName nicht unterstuetzt!");
    EXPECT_THAT(tabelle.convert("1", mitKonvertierung, true, &defdaten), Pair("1", ""));
}

TEST_F(PredefinedTypeTableTest, ConvertsTaxNumbersOnlyWhenTheDisplayViewAsksForIt) {
    const PredefinedTypeTable steuernummer("Steuernummer");
    // The third argument picks the direction: true leads to the display form, false to the
    // internal one.
    EXPECT_THAT(steuernummer.convert("9181081508155", mitKonvertierung, true, &defdaten), Pair("181/815/08155@91", ""));
    EXPECT_THAT(steuernummer.convert("181/815/08155@91", mitKonvertierung, false, &defdaten),
                Pair("9181081508155", ""));
    EXPECT_THAT(steuernummer.convert("9181081508155", ohneKonvertierung, true, &defdaten), Pair("9181081508155", ""));
    // The verifier of this type has a display form of its own, but the table leaves the value as
    // it is even when the view asks for tax-number conversion.
    EXPECT_THAT(
        PredefinedTypeTable("EinheitswertAktenzeichen").convert("111212345675", mitKonvertierung, true, &defdaten),
        Pair("111212345675", ""));
    for (const auto& eintrag : vordefinierteFeldtypen()) {
        // An empty value gets this message for every type, including those that convert nothing,
        // so an empty message cannot be assumed for them.
        EXPECT_THAT(PredefinedTypeTable(std::string(eintrag.name)).convert("", mitKonvertierung, true, &defdaten),
                    Pair("", "Wert mit der Laenge 0 wird nicht konvertiert."))
            << eintrag.name;
    }
}

}  // namespace
}  // namespace vindelrules_39_0
