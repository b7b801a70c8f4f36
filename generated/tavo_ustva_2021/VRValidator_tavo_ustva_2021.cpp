/*
 * Runs the UStVA 2021 checks on a payload. A check first makes sure that the shared meta model and
 * rule set exist, then runs a `ValidationCommand` of its own over them, inside a wrapper that logs
 * exceptions and rethrows them. With debug output on, the results also pass through a recording
 * sink, and a guard object invokes the call context on leaving the scope.
 */
#include "generated/tavo_ustva_2021/VRValidator_tavo_ustva_2021.h"

#include <exception>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "generated/tavo_ustva_2021/R_tavo_ustva_2021.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/validation/ErgebnisWrapper.h"
#include "vindelrules/core/validation/ValidationCommand.h"
#include "vindelrules/core/validation/ValidatorCallContext.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

/// Writes the test case of a call when the call ends, however it ends.
class Aufrufprotokoll {
public:
    explicit Aufrufprotokoll(const ValidatorCallContext& kontext) : kontext_(kontext) {}
    // A copy would invoke the context a second time on its own destruction.
    Aufrufprotokoll(const Aufrufprotokoll&) = delete;
    Aufrufprotokoll& operator=(const Aufrufprotokoll&) = delete;
    // Runs on normal return and during stack unwinding alike, which is why the call sits in a
    // destructor.
    ~Aufrufprotokoll() { kontext_.invoke(); }

private:
    // Held by reference: the context has to outlive this object, so it must be declared before it.
    const ValidatorCallContext& kontext_;
};

// Accepts a null logger, which counts as debug output switched off.
bool debugAn(const ILogger* logger) {
    return logger != nullptr && logger->isDebugEnabled();
}

void meldeFehler(const ILogger* logger, const std::string& text) {
    if (logger != nullptr && logger->isErrorEnabled()) logger->error(text);
}

/// Runs the check, logs what leaves it under the operation's name, and lets it pass on.
template <class Pruefung>
void mitFehlerprotokoll(const ILogger* logger, const char* operation, Pruefung&& pruefung) {
    try {
        pruefung();
    } catch (const std::exception& fehler) {
        meldeFehler(logger, std::string("Unerwarteter Fehler in Validator_tavo_ustva_2021::") + operation +
                                "(): " + fehler.what());
        // A bare throw passes on the original exception object with its dynamic type; `throw
        // fehler` would slice it to std::exception.
        throw;
    } catch (...) {
        // Catches thrown types not derived from std::exception, which offer no `what()` to log.
        meldeFehler(logger, std::string("Unbekannte exception in Validator_tavo_ustva_2021::") + operation + "().");
        throw;
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// `R_tavo_ustva_2021`, and the unique_ptr needs the complete type to delete it.
VRValidator_tavo_ustva_2021::VRValidator_tavo_ustva_2021() = default;
VRValidator_tavo_ustva_2021::~VRValidator_tavo_ustva_2021() = default;

void VRValidator_tavo_ustva_2021::initialisiere() const {
    // If the lambda throws, call_once leaves the flag unset and the next caller tries again.
    std::call_once(initialisiert_, [this] {
        const Meta_tavo_ustva_2021& meta = Meta_tavo_ustva_2021::instance();
        // Built into a local first, so a failing constructor leaves the three members untouched.
        auto regelsatz = std::make_unique<R_tavo_ustva_2021>(meta);
        meta_ = &meta;
        sicht_ = &meta.getModel().getValidierungsSicht();
        regelsatz_ = std::move(regelsatz);
    });
}

void VRValidator_tavo_ustva_2021::checkAll(const IDaten* daten, const ApplikationsBedingungen& applikationsbedingungen,
                                           IErgebnis* ergebnis, const ValidierungsModus& modus,
                                           const ILogger* logger) const {
    // Has to come first: the lambda below reads `regelsatz_` and `sicht_`, which are null until
    // then.
    initialisiere();
    // Takes the sink as a parameter so that the plain and the recorded path run the same check.
    const auto pruefe = [&](IErgebnis* ziel) {
        mitFehlerprotokoll(logger, "checkAll", [&] {
            ValidationCommand kommando(regelsatz_.get(), modus, sicht_, logger);
            kommando.checkAll(daten, applikationsbedingungen, ziel);
        });
    };
    if (!debugAn(logger)) {
        pruefe(ergebnis);
        return;
    }
    ErgebnisWrapper aufgezeichnet(ergebnis);
    // A full check has no changed fields; the empty set fills that place in the context.
    const IdentifierSet keineFelder;
    const ValidatorCallContext kontext(&aufgezeichnet, daten, keineFelder, applikationsbedingungen, &modus, logger,
                                       sicht_, true);
    // Declared last and therefore destroyed first, while the context and the recording sink still
    // exist.
    const Aufrufprotokoll protokoll(kontext);
    pruefe(&aufgezeichnet);
}

void VRValidator_tavo_ustva_2021::check(const IDaten* daten, const IdentifierSet& geaenderteFelder,
                                        const ApplikationsBedingungen& applikationsbedingungen, IErgebnis* ergebnis,
                                        const ValidierungsModus& modus, const ILogger* logger) const {
    initialisiere();
    const auto pruefe = [&](IErgebnis* ziel) {
        mitFehlerprotokoll(logger, "check", [&] {
            ValidationCommand kommando(regelsatz_.get(), modus, sicht_, logger);
            kommando.check(daten, geaenderteFelder, applikationsbedingungen, ziel);
        });
    };
    if (!debugAn(logger)) {
        pruefe(ergebnis);
        return;
    }
    ErgebnisWrapper aufgezeichnet(ergebnis);
    // Differs from `checkAll` in passing the caller's changed fields and false as the last
    // argument.
    const ValidatorCallContext kontext(&aufgezeichnet, daten, geaenderteFelder, applikationsbedingungen, &modus, logger,
                                       sicht_, false);
    const Aufrufprotokoll protokoll(kontext);
    pruefe(&aufgezeichnet);
}

const IMetaDatenartVZApp* VRValidator_tavo_ustva_2021::getMeta() const {
    // `getMeta` may be the first call on the object, before any check has built the model.
    initialisiere();
    return meta_;
}

boost::any VRValidator_tavo_ustva_2021::getProperty(const std::string& key) const {
    // A static call, so no set-up is triggered.
    return Meta_tavo_ustva_2021::getProperty(key);
}

}  // namespace tavo_ustva_2021
