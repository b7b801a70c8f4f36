#pragma once

// A validation run over the shared test data type, up to the point where the rules would run: the formal
// check fills the run context from `daten`, then the controller is built over it, as the validation command
// does. The mode's date is 15 March 2021, 14:30.

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/CheckCommand.h"
#include "vindelrules/core/controller/MainValidatorController.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

namespace vindelrules_39_0::testing {

/// A template as generated rules build them: a field by its name (relative), a group by its path
/// (absolute); each index a range, the number NUMBER_NONE unless given:
/// vorlage("PosWert", {{1, 1}, {1, 5}, {1, 1}}, {1, 1}).
inline RtIdentifierTemplate vorlage(const std::string& name, std::initializer_list<IndexBounds> indices,
                                    IndexBounds nummer = {NUMBER_NONE, NUMBER_NONE}) {
    RtIdentifierTemplateBuilder builder;
    builder.setName(name).setRelative(!name.starts_with('/')).setRange(nummer.from, nummer.to);
    for (const IndexBounds& b : indices) builder.addRange(b.from, b.to);
    return builder.build();
}
inline RtInternalIdentifier id(const std::string& name, Indices indices, std::int32_t nummer = NUMBER_NONE) {
    return RtInternalIdentifier(name, std::move(indices), nummer);
}

class ControllerTest : public ::testing::Test {
protected:
    explicit ControllerTest(const TestDatenartOptionen& optionen = {})
        : metaModell_(baueTestDatenart(optionen)), sicht(metaModell_->getValidierungsSicht()) {
        modus.setAktuellesDatumFuerTest(boost::posix_time::time_from_string("2021-03-15 14:30:00"));
    }

    /// Runs the formal check over `daten` (restricted to `relevant` when given) and builds the controller.
    MainValidatorController& lauf(const std::set<RtInternalIdentifier>* relevant = nullptr) {
        kommando = std::make_unique<CheckCommand>(nullptr, modus, &sicht, &log);
        kommando->getKontext().setDaten(&daten);
        kommando->checkFormal(relevant, &ergebnis);
        formaleFehler = ergebnis.berichte.size();
        controller_ = std::make_unique<MainValidatorController>(
            &ergebnis, &kommando->getKontext(), &kommando->getLogger(), &kommando->getModus(), &sicht, kommando.get());
        return *controller_;
    }

    CheckContext& kontext() { return kommando->getKontext(); }

    /// The loop state of a rule over the first form with USB number 1: (1, 1, 1).
    const IterationState zustand{{1, 1, 1}, ""};
    /// The loop state of a rule over the head group: (-2, 1, 1).
    const IterationState kopf{{NUMBER_NONE, 1, 1}, ""};

private:
    std::unique_ptr<MetaDatenartVZApp> metaModell_;

protected:
    const IMetaDataValidierung& sicht;
    ValidierungsModus modus;
    TestDaten daten;
    ErgebnisProtokoll ergebnis;
    LogProtokoll log;
    std::unique_ptr<CheckCommand> kommando;
    /// The controller of the last run.
    std::unique_ptr<MainValidatorController> controller_;
    /// How many reports the formal check made.
    std::size_t formaleFehler = 0;
};

/// A number as the tests write it: its value, then "!" from an invalid input, "+" may be larger, "-" may be
/// smaller. So "15+-" is 15 that may be larger and smaller.
inline std::string zahl(const QORRationalNumber& n) {
    return n.getRationalNumber().toBruchString() + (n.isFromInvalid() ? "!" : "") + (n.mayBeLarger() ? "+" : "") +
           (n.mayBeSmaller() ? "-" : "");
}

/// A date as the tests write it: "2021-Mar-15 00:00:00" or "not-a-date-time", then " n" null and " u" invalid.
inline std::string datum(const QORDate& d) {
    return boost::posix_time::to_simple_string(d.value()) + (d.isNull() ? " n" : "") + (d.isInvalid() ? " u" : "");
}

/// A text as the tests write it: the text, then " n" null and " u" invalid.
inline std::string text(const QORString& s) {
    return s.text() + (s.isNull() ? " n" : "") + (s.isInvalid() ? " u" : "");
}

}  // namespace vindelrules_39_0::testing
