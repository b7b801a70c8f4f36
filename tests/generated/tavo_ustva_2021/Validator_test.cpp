/*
 * Exercises the validator as a whole: its properties, its two entry points check and checkAll,
 * what it logs, and how it behaves when a call fails. A test builds a data set, passes it with a
 * result sink and a log object, and then inspects what reached the sink, the log and the caller.
 * Most failure cases run through both entry points, since the operation name is part of the logged
 * text. The last test shares one validator between threads and compares their results with a
 * single run.
 */
#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <thread>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"
#include "vindelrules/core/Exceptions.h"

using namespace tavo_ustva_2021;
using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::DatenImpl;
using vindelrules_39_0::ValidierungsModus;

namespace {

/// A payload with errors and hints of several families.
Werte fehlerhaft() {
    // Kz35 stands without its partner Kz36, and the creation date is blank, so several rules have
    // something to report. The debug test relies on at least six entries coming from this payload.
    return mit(ustva({{"Kz35", "100"}, {"Kz21", "0"}, {"Zeitraum", "06"}, {"Kz83", ""}}),
               {{"Erstellungsdatum", ""}, {"Steuerfall/Berater/Telefon", "030 1234"}});
}

/// A sink that throws what it is given at its first error.
template <class Ausnahme>
class WerfendeErgebnisse : public Ergebnisse {
public:
    explicit WerfendeErgebnisse(Ausnahme ausnahme) : ausnahme_(std::move(ausnahme)) {}
    int fehler(const std::string&, const std::string&, const vindelrules_39_0::IIdentifier*, const std::string&,
               std::int32_t, const vindelrules_39_0::IdentifierSet&, const vindelrules_39_0::IdentifierSet&,
               const vindelrules_39_0::IdentifierSet&) override {
        // Throws a copy with exactly the type Ausnahme, so the matching catch clause in scheitert
        // sees it, also for a type such as int that has no common exception base.
        throw ausnahme_;
    }

private:
    Ausnahme ausnahme_;
};

// Runs one check into a throwing sink and hands back the log for inspection. The exception has to
// come out of the check with its type unchanged: a normal return is recorded as a failure, and
// another type would leave this function.
template <class Ausnahme>
Protokoll scheitert(Ausnahme ausnahme, bool teilweise, bool debug) {
    const VRValidator_tavo_ustva_2021 v;
    // The missing creation date provides the error that makes the sink throw; with a faultless
    // payload the check would simply return.
    const DatenImpl daten = nutzdaten(ohne("Erstellungsdatum"));
    WerfendeErgebnisse<Ausnahme> ergebnisse(ausnahme);
    const Protokoll protokoll(debug);
    // The partial check is limited to this field, so it must be the one with the error, or the
    // sink would not be called.
    const vindelrules_39_0::RtExternalIdentifier feld("/Anmeldungssteuern/Erstellungsdatum", {1, 1},
                                                      vindelrules_39_0::NUMBER_NONE);
    try {
        if (teilweise) {
            v.check(&daten, {&feld}, {}, &ergebnisse, modus(ValidierungsModus::ALLE), &protokoll);
        } else {
            v.checkAll(&daten, {}, &ergebnisse, modus(ValidierungsModus::ALLE), &protokoll);
        }
        // Reached only if the check returned normally. The macro records the failure without
        // leaving the function, so the log is still returned.
        ADD_FAILURE() << "no exception";
    } catch (const Ausnahme&) {
    }
    return protokoll;
}

}  // namespace

TEST(Validator, PropertiesNeedNoCheck) {
    const VRValidator_tavo_ustva_2021 v;
    // The cast demands a stored std::string exactly; a property held as a character pointer would
    // throw here instead of comparing equal.
    EXPECT_EQ(boost::any_cast<std::string>(v.getProperty("Datenart")), "UStVA");
    EXPECT_EQ(boost::any_cast<std::string>(v.getProperty("VZ")), "2021");
    EXPECT_THROW(v.getProperty("Unbekannt"), std::runtime_error);
    // Compares addresses: the validator must refer to the shared meta object, not to an equal
    // copy.
    EXPECT_EQ(v.getMeta(), &Meta_tavo_ustva_2021::instance());
}

TEST(Validator, DebugOutputRecordsTheCallAndReportsTheSame) {
    const DatenImpl daten = nutzdaten(fehlerhaft());
    Ergebnisse still;
    Ergebnisse aufgezeichnet;
    const Protokoll ohneDebug;
    const Protokoll mitDebug(true);
    // Both calls use the same validator accessor, data and mode and differ only in the log's debug
    // flag, so a difference in the entries could only come from recording.
    validator().checkAll(&daten, {}, &still, modus(ValidierungsModus::ALLE), &ohneDebug);
    validator().checkAll(&daten, {}, &aufgezeichnet, modus(ValidierungsModus::ALLE), &mitDebug);
    EXPECT_EQ(aufgezeichnet.eintraege, still.eintraege);
    // The lower bound keeps the equality above from being satisfied by two empty lists.
    EXPECT_GE(still.eintraege.size(), 6u);
    EXPECT_TRUE(ohneDebug.debugZeilen.empty());
    EXPECT_FALSE(mitDebug.debugZeilen.empty());
}

TEST(Validator, AFailedCheckIsLoggedAndPassedOn) {
    struct Fall {
        bool teilweise;
        const char* operation;
    };
    for (const Fall fall : {Fall{false, "checkAll"}, Fall{true, "check"}}) {
        // A standard exception has a text, which the log line must carry after the operation name.
        // For the partial case the line ends in "check(): Senke voll".
        const Protokoll logik = scheitert(std::logic_error("Senke voll"), fall.teilweise, true);
        EXPECT_EQ(logik.fehlerZeilen, std::vector<std::string>{std::string("Unerwarteter Fehler in "
                                                                           "Validator_tavo_ustva_2021::") +
                                                               fall.operation + "(): Senke voll"});
        EXPECT_FALSE(logik.debugZeilen.empty()) << "the record is written also when the check fails";

        // An int is not derived from std::exception and offers no text, so the log line names the
        // operation only and ends in a full stop.
        const Protokoll unbekannt = scheitert(42, fall.teilweise, false);
        EXPECT_EQ(unbekannt.fehlerZeilen,
                  std::vector<std::string>{std::string("Unbekannte exception in Validator_tavo_ustva_2021::") +
                                           fall.operation + "()."});
    }
}

TEST(Validator, ARuleKindWithoutRunnerEndsTheCheckAfterTheFormalEntries) {
    // The date is written with hyphens, which the formal check reports. That gives an entry from
    // before the failure, by which the order of the steps can be seen.
    const DatenImpl daten = nutzdaten(mit(voranmeldung(), {{"Erstellungsdatum", "2021-04-08"}}));
    const vindelrules_39_0::RtExternalIdentifier feld("/Anmeldungssteuern/Erstellungsdatum", {1, 1},
                                                      vindelrules_39_0::NUMBER_NONE);
    for (const bool teilweise : {false, true}) {
        const std::string operation = teilweise ? "check" : "checkAll";
        Ergebnisse ergebnisse;
        const Protokoll protokoll;
        try {
            if (teilweise) {
                // Mode 3 is a rule kind that the validator cannot run, yet it is noticed only
                // after the formal check has reported.
                validator().check(&daten, {&feld}, {}, &ergebnisse, modus(3), &protokoll);
            } else {
                validator().checkAll(&daten, {}, &ergebnisse, modus(3), &protokoll);
            }
            ADD_FAILURE() << operation << ": no exception";
        } catch (const std::runtime_error& e) {
            // Compares the characters; a plain comparison of two character pointers would compare
            // addresses.
            EXPECT_STREQ(e.what(), "Regelart 3 wird nicht unterstuetzt.") << operation;
        }
        // Entries already handed to the sink stay there when the check then throws, so a caller
        // who catches the exception holds a partial result.
        EXPECT_EQ(regeln(ergebnisse.eintraege), std::vector<std::string>{"formalePruefung"}) << operation;
        EXPECT_EQ(protokoll.fehlerZeilen,
                  std::vector<std::string>{"Unerwarteter Fehler in Validator_tavo_ustva_2021::" + operation +
                                           "(): Regelart 3 wird nicht unterstuetzt."});
    }
}

TEST(Validator, ACheckWithoutDataSetIsRefusedLoggedAndRecorded) {
    const vindelrules_39_0::RtExternalIdentifier feld("/Anmeldungssteuern/Erstellungsdatum", {1, 1},
                                                      vindelrules_39_0::NUMBER_NONE);
    const std::string text = "Der Validierung wurde kein Datensatz uebergeben.";
    for (const bool teilweise : {false, true}) {
        // Runs the four combinations of entry point and debug flag, because the refusal must look
        // the same whether or not the call is recorded.
        for (const bool debug : {false, true}) {
            const std::string operation = teilweise ? "check" : "checkAll";
            Ergebnisse ergebnisse;
            const Protokoll protokoll(debug);
            try {
                if (teilweise) {
                    validator().check(nullptr, {&feld}, {}, &ergebnisse, modus(ValidierungsModus::ALLE), &protokoll);
                } else {
                    validator().checkAll(nullptr, {}, &ergebnisse, modus(ValidierungsModus::ALLE), &protokoll);
                }
                ADD_FAILURE() << operation << ": no exception";
            } catch (const vindelrules_39_0::VindelRulesException& e) {
                EXPECT_EQ(e.what(), text) << operation;
                EXPECT_EQ(e.datenart(), "UStVA");
            }
            // The refusal comes before any rule reports, unlike an unsupported rule kind, which
            // leaves the formal entries behind.
            EXPECT_TRUE(ergebnisse.eintraege.empty()) << operation;
            EXPECT_EQ(protokoll.fehlerZeilen, std::vector<std::string>{"Unerwarteter Fehler in "
                                                                       "Validator_tavo_ustva_2021::" +
                                                                       operation + "(): " + text});
            // Debug lines must exist exactly when the flag is set: with debug false the right side
            // is true, and the list has to be empty.
            EXPECT_EQ(protokoll.debugZeilen.empty(), !debug) << operation;
        }
    }
}

TEST(Validator, ConcurrentFirstCallsGiveTheResultsOfASingleOne) {
    const Werte werte = fehlerhaft();
    // A validator of its own, not the one behind validator(), so that no earlier check has been
    // made on this object when the threads begin.
    const VRValidator_tavo_ustva_2021 frisch;
    constexpr int kThreads = 8;
    // Sized before the threads start. Each thread assigns only the element with its own index, so
    // the vector is not reallocated and no lock is needed.
    std::vector<std::vector<Eintrag>> ergebnisse(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing it. The other locals
        // are captured by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, i] {
            const DatenImpl daten = nutzdaten(werte);
            Ergebnisse sink;
            const Protokoll protokoll;
            // Each thread prepares its data first and then waits until all eight have arrived, so
            // that the checks overlap. The latch count must equal the number of threads, or the
            // waiting would not end.
            start.arrive_and_wait();
            frisch.checkAll(&daten, {}, &sink, modus(ValidierungsModus::ALLE), &protokoll);
            ergebnisse[static_cast<std::size_t>(i)] = sink.eintraege;
        });
    }
    // Joining must come before the results are read: it makes the threads' writes visible here,
    // and destroying a thread that is still joinable would end the program.
    for (std::thread& t : threads) t.join();
    const auto einzeln = pruefe(werte);
    // Without this, eight empty results would match an empty reference.
    EXPECT_FALSE(einzeln.empty());
    for (const auto& ergebnis : ergebnisse) EXPECT_EQ(ergebnis, einzeln);
}
