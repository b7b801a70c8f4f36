#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::qor2::testing {

/// A fake host with a request, its reference data and a processing context, for running steps.
struct PipelineFixture {
    fakes::FakeHost host;
    fakes::FakeVorgang vorgang;
    fakes::FakeHostDefinitionen definitionen;
    fakes::FakeMeldungstexte meldungstexte;
    fakes::FakeHostContext hostContext;
    ProcessingContext context{&hostContext, definitionen, meldungstexte};
    ProcessingResult result;

    /// Gives the request a payload list of the plug-in's own type and answers it.
    QORNutzdatenListe& liste() {
        if (vorgang.nutzdaten == nullptr) vorgang.nutzdaten = QORNutzdatenListe::create();
        return static_cast<QORNutzdatenListe&>(*vorgang.nutzdaten);
    }

    /// Appends a block with a ticket and a recipient of a type.
    QORDaten& block(const std::string& ticket, const std::string& empfaenger = "9198",
                    const std::string& empfaengerId = "F") {
        auto block = std::make_unique<QORDaten>();
        block->setNutzdatenTicket(ticket);
        block->setEmpfaenger(empfaenger);
        block->setEmpfaengerId(empfaengerId);
        QORDaten& added = *block;
        liste().add(std::move(block));
        return added;
    }
};

}  // namespace tavo::qor2::testing

namespace tavo::qor2 {

/// Lets test failures show the nine texts of a record.
inline void PrintTo(const ResultEntry& e, std::ostream* out) {
    *out << "{" << e.nutzdatenticket << "|" << e.feldidentifikator << "|" << e.mehrfachzeilenindex << "|"
         << e.lfdNrVordruck << "|" << e.untersachbereich << "|" << e.privateKennnummer << "|" << e.regelName << "|"
         << e.fachlicheId << "|" << e.text << "}";
}

}  // namespace tavo::qor2
