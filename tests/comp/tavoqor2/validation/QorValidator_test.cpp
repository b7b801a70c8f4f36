/*
 * Checks the step that runs the rule engine over one block and turns its findings into a return
 * code. The fake validator takes the place of the engine: a test gives it a function that reports
 * errors, hints or an exception, and afterwards reads from its recorded calls what the step has
 * passed to it. Before the engine is called, the step evaluates the test date, the wanted entries
 * and the kind of validation, and failures there must leave the list of calls empty. In
 * declaration mode the data must be QORErklDaten and are read through a wrapper.
 */
#include "comp/tavoqor2/validation/QorValidator.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORErklDaten.h"
#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/validation/KontextListe.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"
#include "tests/comp/support/FakeValidator.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/MetaKeys.h"

using tavo::fakes::FakeHost;
using tavo::fakes::FakeValidator;
using tavo::qor2::ProcessingResult;
using tavo::qor2::QORDaten;
using tavo::qor2::QORIdentifier;
using tavo::qor2::QorValidator;
using Indices = QORIdentifier::Indices;
namespace vr = vindelrules_39_0;
namespace setting = tavo::qor2::setting;

namespace {

const QORIdentifier kKz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", Indices{1, 1, 1, 1});
const vr::IdentifierSet kNone;

/// Reports errors of the given kinds and then hints, each on Kz09.
FakeValidator::Run reports(std::vector<std::int32_t> fehlerArten, int hinweise) {
    // Captures by value, because the function is called long after reports has returned and its
    // parameters are gone.
    return [=](vr::IErgebnis& ergebnis) {
        for (const std::int32_t art : fehlerArten) ergebnis.fehler("R", "1", &kKz09, "F", art, kNone, kNone, kNone);
        for (int i = 0; i < hinweise; ++i) ergebnis.hinweis("R", "2", &kKz09, "H", 1, kNone, kNone, kNone);
    };
}

// Members are initialised in the order of their declaration, so definitionen and meldungstexte
// have to stand before context, which is built from them.
struct Fixture {
    FakeHost host;
    FakeValidator validator;
    tavo::fakes::FakeTransferDaten transfer;
    tavo::fakes::FakeHostDefinitionen definitionen;
    tavo::fakes::FakeMeldungstexte meldungstexte;
    tavo::qor2::ProcessingContext context{nullptr, definitionen, meldungstexte};
    QORDaten block{"p"};
    ProcessingResult result;

    // Uses the fixture's QORDaten block, which declaration mode does not accept; tests of that
    // mode with proper data call process themselves.
    std::int32_t run(bool erklaerung = false) {
        return QorValidator(validator, erklaerung).process(transfer, block, context, result);
    }
};

}  // namespace

TEST(QorValidator, ResultCodeFollowsTheCountsOfErrorsAndHints) {
    struct Case {
        std::vector<std::int32_t> fehler;
        int hinweise;
        std::int32_t code;
        std::string line;
    };
    // Errors outweigh hints: one error and one hint give the code for errors. Kinds 0 and 1 are
    // added up, so {1, 0, 1} is reported as 3. Kind 2 is recorded but leaves the code at 0, the
    // same as a run without findings.
    const Case kCases[] = {
        {{}, 0, 0, "Beende Validierung: Keine Fehler gefunden"},
        {{}, 2, 610001003, "Es wurden 2 Hinweise gefunden"},
        {{0}, 1, 610001002, "Es wurden 1 Plausibilisierungsfehler gefunden"},
        {{1, 0, 1}, 0, 610001002, "Es wurden 3 Plausibilisierungsfehler gefunden"},
        {{2}, 0, 0, "Beende Validierung: Keine Fehler gefunden"},  // recorded, not counted
    };
    for (const auto& [fehler, hinweise, code, line] : kCases) {
        Fixture f;
        f.validator.run = reports(fehler, hinweise);
        EXPECT_EQ(f.run(), code) << line;
        // The closing line is logged at level 1 after a run without counted findings and at level
        // 2 otherwise.
        EXPECT_TRUE(f.host.logger.has({code == 0 ? 1 : 2, line})) << line;
        // Compares with all reported errors, including kind 2, since the entries do not depend on
        // what is counted.
        EXPECT_EQ(f.result.getFehlerCount(), fehler.size());
        EXPECT_EQ(f.result.getHinweisCount(), static_cast<std::size_t>(hinweise));
        ASSERT_EQ(f.validator.calls.size(), 1u);
        EXPECT_EQ(f.validator.calls[0].art, "checkAll");
        EXPECT_TRUE(f.validator.calls[0].mitDefdaten);
    }
}

TEST(QorValidator, RuleKindFollowsTheWantedEntries) {
    struct Case {
        bool hinweise, fehler;
        std::int32_t regelart;
    };
    // Without hints the rule kind is 0, whether errors are wanted or not. With hints it is 2 if
    // errors are wanted too, and 1 if they are not.
    const Case kCases[] = {{false, true, 0}, {false, false, 0}, {true, true, 2}, {true, false, 1}};
    for (const auto& [hinweise, fehler, regelart] : kCases) {
        Fixture f;
        f.transfer.hinweisGewuenscht = hinweise;
        f.transfer.fehlerGewuenscht = fehler;
        f.run();
        EXPECT_EQ(f.validator.calls.at(0).regelart, regelart) << hinweise << fehler;
    }
}

TEST(QorValidator, TestDateOfATestCaseBecomesNow) {
    // Minutes and seconds may be missing and count as zero: 2021081512 means 12:00:00 and
    // 202108151230 means 12:30:00. The hour must be there, as the failures in the next test show.
    const std::pair<std::string, std::string> kCases[] = {
        {"20210815120000", "2021-Aug-15 12:00:00"},
        {"20210815120000.5", "2021-Aug-15 12:00:00"},  // the mode keeps whole seconds
        {"2021081512", "2021-Aug-15 12:00:00"},
        {"202108151230", "2021-Aug-15 12:30:00"},
    };
    for (const auto& [setting, moment] : kCases) {
        Fixture f;
        // A test date is accepted in a test case only; without this line the run would be refused.
        f.transfer.testfall = true;
        f.host.settings.texts[setting::TEST_DATUM] = setting;
        EXPECT_EQ(f.run(), 0) << setting;
        ASSERT_EQ(f.validator.calls.size(), 1u) << setting;
        EXPECT_EQ(boost::posix_time::to_simple_string(f.validator.calls[0].jetzt), moment);
    }
}

TEST(QorValidator, TestDateFailuresStopBeforeAnyRule) {
    struct Case {
        std::string setting;
        bool testfall;
        std::int32_t code;
        std::string line;
    };
    // The first case is a valid date in a real submission and has a code of its own. The others
    // are test cases whose date cannot be read: 2021 and 20210815 stop before the hour, and
    // 2021x815120000 has a letter among the digits.
    const Case kCases[] = {
        {"20210815120000", false, 610001019,
         "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden."},
        {"2021", true, 610001861, "Fehler beim Auswerten des Test-Datums '2021': "},
        {"20210815", true, 610001861, "Fehler beim Auswerten des Test-Datums '20210815': "},
        {"2021x815120000", true, 610001861, "Fehler beim Auswerten des Test-Datums '2021x815120000': "},
    };
    for (const auto& [setting, testfall, code, line] : kCases) {
        Fixture f;
        f.transfer.testfall = testfall;
        f.host.settings.texts[setting::TEST_DATUM] = setting;
        EXPECT_EQ(f.run(), code) << setting;
        EXPECT_TRUE(f.validator.calls.empty()) << setting;
        const std::vector<std::string> errors = f.host.logger.at(4);
        ASSERT_EQ(errors.size(), 1u) << setting;
        // Only the beginning is compared, because the line for an unreadable date goes on with a
        // detail after the colon.
        EXPECT_EQ(errors[0].substr(0, line.size()), line);
    }
}

TEST(QorValidator, WithoutTestDateTheModeKeepsTheCurrentMoment) {
    {
        Fixture f;
        // Three ways to have no test date follow. A setting unknown to the host is logged at level
        // 2, but the rules still run.
        f.run();  // setting unknown to the host
        EXPECT_TRUE(f.host.logger.has({2, "Die Einstellung 'test.datum' ist unbekannt."}));
        EXPECT_FALSE(f.validator.calls.at(0).jetzt.is_not_a_date_time());
    }
    {
        Fixture empty;
        // A setting that is known but empty means no test date as well, this time without a line
        // at level 2.
        empty.host.settings.texts[setting::TEST_DATUM] = "";
        EXPECT_EQ(empty.run(), 0);
        EXPECT_TRUE(empty.host.logger.at(2).empty());
    }
    {
        Fixture none;
        // A host without settings does not stop the run: the engine is still called once.
        none.host.offersSettings = false;
        EXPECT_EQ(none.run(), 0);
        EXPECT_EQ(none.validator.calls.size(), 1u);
    }
}

TEST(QorValidator, ValidatorExceptionBecomesAnInternalError) {
    {
        Fixture f;
        // Of the four texts, the last one appears in the log line.
        f.validator.run = [](vr::IErgebnis&) { throw vr::ValidatorException("", "", "", "Bedingung fehlt"); };
        EXPECT_EQ(f.run(), 610001032);
        EXPECT_EQ(f.host.logger.at(4), (std::vector<std::string>{"Aufruf des Validators scheiterte: Bedingung fehlt"}));
    }
    Fixture other;
    // Only the validator's own exception type becomes a code. A logic_error passes through process
    // to the caller, who has to expect that.
    other.validator.run = [](vr::IErgebnis&) { throw std::logic_error("anders"); };
    EXPECT_THROW(other.run(), std::logic_error);
}

TEST(QorValidator, ContextValidationChecksTheFirstPageFieldsOfTheContext) {
    Fixture f;
    f.transfer.kontextValidierung = true;
    // The references are kept and their addresses stored in lists further down, so the fake must
    // not move its fields when more are added.
    auto& erste = f.validator.meta.feld("/ESt1A/Erste");
    erste.werte.werte[vr::KEY_ErsteSeiteFeld] = true;
    f.validator.meta.feld("/ESt1A/Zweite").werte.werte[vr::KEY_ErsteSeiteFeld] = false;
    auto& unter = f.validator.meta.feld("/ESt1A/Unter/Tief");
    unter.werte.werte[vr::KEY_ErsteSeiteFeld] = true;
    auto& kontext = f.validator.meta.container("/ESt1A");
    // Zweite has its flag set to false and must not be checked. The null entry stands for a broken
    // model: it costs a log line at level 4, while the other fields are still handled.
    kontext.werte.werte[vr::KEY_FelderListe] =
        std::vector<const vr::IMetaFeld*>{&erste, &f.validator.meta.feld("/ESt1A/Zweite"), nullptr};
    auto& unterContainer = f.validator.meta.container("/ESt1A/Unter");
    unterContainer.werte.werte[vr::KEY_FelderListe] = std::vector<const vr::IMetaFeld*>{&unter};
    // Tief lies one container deeper, so the search has to go down into sub-containers; the null
    // entry here is logged and skipped like the one among the fields.
    kontext.werte.werte[vr::KEY_ContainerListe] = std::vector<const vr::IMetaContainer*>{&unterContainer, nullptr};

    EXPECT_EQ(f.run(), 0);
    ASSERT_EQ(f.validator.calls.size(), 1u);
    EXPECT_EQ(f.validator.calls[0].art, "check");
    // Each identifier is shown as path and two indices, here 0 and 0. Erste comes from the context
    // itself, Tief from the sub-container, and Zweite is absent.
    EXPECT_EQ(f.validator.calls[0].geaenderteFelder,
              (std::vector<std::string>{"/ESt1A/Erste,0,0", "/ESt1A/Unter/Tief,0,0"}));
    EXPECT_EQ(f.host.logger.at(4),
              (std::vector<std::string>{"Unerwarteter Fehler: MetaFeld in Kontext /ESt1A ist NULL.",
                                        "Unerwarteter Fehler: MetaContainer in Kontext /ESt1A ist NULL."}));
}

TEST(QorValidator, ContextValidationWithoutTheContextChecksNothingSpecial) {
    Fixture f;
    f.transfer.kontextValidierung = true;
    EXPECT_EQ(f.run(), 0);
    // The missing context is logged as an error, but check is still called, with an empty set of
    // changed fields, and the code stays 0.
    EXPECT_EQ(f.validator.calls.at(0).art, "check");
    EXPECT_TRUE(f.validator.calls[0].geaenderteFelder.empty());
    EXPECT_TRUE(f.host.logger.has({4, "Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."}));
}

TEST(QorValidator, DeclarationModeReportsEmptyContextsAndReadsThroughTheWrapper) {
    Fixture f;
    // The path has to be known as a container: together with the empty value below, this makes it
    // an empty context.
    f.validator.meta.container("/E/Gruppe");
    tavo::qor2::QORErklDaten daten;
    daten.setNutzdatenTicket("E1");
    daten.setWert(QORIdentifier("/E/Gruppe", Indices{3, 1}), "");
    daten.setWert(QORIdentifier("/E/Feld", Indices{1, 1}), "v");
    daten.setPrivateKennnummer(QORIdentifier("/E/Feld", Indices{1, 1}), "K");
    f.validator.run = [](vr::IErgebnis& ergebnis) {
        // Built inside the function and gone when it returns, before the entries are read, so an
        // entry has to hold its own texts.
        const QORIdentifier feld("/E/Feld", Indices{1, 1});
        ergebnis.hinweis("R", "2", &feld, "H", 1, kNone, kNone, kNone);
    };

    // The engine reports a hint only, which alone would give 610001003. The error for the empty
    // context, written by the step itself, raises the code to 610001002.
    EXPECT_EQ(QorValidator(f.validator, true).process(f.transfer, daten, f.context, f.result), 610001002);
    ASSERT_EQ(f.result.getFehlerCount(), 1u);
    // The name is the last path part followed by both indices, so {3, 1} gives Gruppe/3.1, and the
    // first index appears once more as the 3.
    const tavo::qor2::ResultEntry leer{
        "E1", "Gruppe/3.1", "", "3", "", "", "formalePruefung", "kontextLeer", "Der Kontext 'Gruppe/3.1' ist leer."};
    EXPECT_EQ(f.result.getFehlerEintrag(0), leer);
    EXPECT_TRUE(f.host.logger.has({2, "Der Kontext 'Gruppe/3.1' ist leer."}));
    // The number was set on the wrapped data for /E/Feld, so finding it in the hint shows that the
    // adapter reads through the wrapper.
    EXPECT_EQ(f.result.getHinweisEintrag(0).privateKennnummer, "K");
    EXPECT_EQ(f.result.getHinweisEintrag(0).nutzdatenticket, "E1");
}

TEST(QorValidator, DeclarationModeRefusesOtherBlocksAndFailingMetaData) {
    {
        Fixture f;
        // The plain block of the fixture is no QORErklDaten, so the step refuses it with an
        // internal error.
        EXPECT_EQ(f.run(true), 610001032);
        EXPECT_EQ(f.host.logger.at(4),
                  (std::vector<std::string>{"Die Nutzdaten liegen nicht im erwarteten Format QORErklDaten vor"}));
    }
    Fixture g;
    // The lookup of the path fails while the step examines the data for empty contexts, so the
    // engine is not called at all, as the last check shows.
    g.validator.meta.fehlerhaft.insert("/E/Feld");
    tavo::qor2::QORErklDaten daten;
    daten.setWert(QORIdentifier("/E/Feld", Indices{1, 1}), "v");
    EXPECT_EQ(QorValidator(g.validator, true).process(g.transfer, daten, g.context, g.result), 610001032);
    EXPECT_EQ(g.host.logger.at(4),
              (std::vector<std::string>{
                  "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/E/Feld\" : kaputt"}));
    EXPECT_TRUE(g.validator.calls.empty());
}

namespace {

// The smallest condition that can be registered. Its answer plays no part in the test, which reads
// the getters inherited from the base class.
class Bedingung : public tavo::qor2::QorApplikationsbedingung {
public:
    bool istErfuellt(const vr::IDaten*, const vr::IIdentifier&, const vr::IdentifierSet&, const vr::IdentifierSet&,
                     const vr::ILogger*) const override {
        return true;
    }
};

}  // namespace

TEST(QorValidator, RegisteredConditionsReceiveTheObjectsOfTheRun) {
    Fixture f;
    QorValidator validator(f.validator, false);
    auto bedingung = std::make_unique<Bedingung>();
    // Ownership moves to the validator in the next line, so this raw pointer is kept to look at
    // the condition later. It is valid only while validator lives.
    const Bedingung* gesehen = bedingung.get();
    validator.addApplikationsbedingung("B", std::move(bedingung));
    // Before process is called the condition knows no data; the objects of the run are handed over
    // there and not at registration.
    EXPECT_EQ(gesehen->getDaten(), nullptr);
    validator.process(f.transfer, f.block, f.context, f.result);
    EXPECT_EQ(gesehen->getDaten(), &f.block);
    EXPECT_EQ(gesehen->getTransferDaten(), &f.transfer);
    EXPECT_EQ(gesehen->getKontext(), &f.context);
    EXPECT_NE(gesehen->getErgebnis(), nullptr);
    // The engine received exactly the one condition registered above.
    EXPECT_EQ(f.validator.calls.at(0).bedingungen, 1u);
}
