/*
 * Runs the rule validator over one payload block and turns the outcome into a result code.
 * validate prepares the mode from the request and the test-date setting, searches declaration data
 * for empty contexts, ties the result adapter and the application conditions to the run, and then
 * starts the check. Reports reach the processing result while the check runs; afterwards the
 * counts alone decide the code, with errors ranking before hints.
 */
#include "comp/tavoqor2/validation/QorValidator.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <exception>
#include <optional>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORErklDaten.h"
#include "comp/tavoqor2/data/QORErklDatenWrapper.h"
#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/log/QorLoggerAdapter.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/refdata/DefdatenSteuernummerImpl.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/validation/KontextListe.h"
#include "comp/tavoqor2/validation/QorErgebnisAdapter.h"
#include "host/api/IHostLogger.h"
#include "util/Convert.h"
#include "util/StringUtils.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;
namespace vr = vindelrules_39_0;
using vr::ValidierungsModus;

namespace {

/// The container whose first-page fields a context validation checks.
constexpr char kKontextPfad[] = "/ESt1A";

// Errors are the default: if neither kind is requested, the mode is still FEHLER. Hints alone give
// HINWEIS, and both together give ALLE.
std::int32_t regelartFuer(const iface::ITransferDaten& transferDaten) {
    if (!transferDaten.isHinweisGewuenscht()) return ValidierungsModus::FEHLER;
    return transferDaten.isFehlerGewuenscht() ? ValidierungsModus::ALLE : ValidierungsModus::HINWEIS;
}

/// Applies the test-date setting to the mode; a code other than OK ends the step.
std::int32_t applyTestDatum(iface::IHostContext* hostContext, const iface::ITransferDaten& transferDaten,
                            ValidierungsModus& modus) {
    const iface::ISettings* settings = getSettings(hostContext);
    // Without settings, or with the setting unknown or empty, the mode keeps its own date and the
    // step goes on.
    if (settings == nullptr) return code::OK;
    std::string wert;
    if (settings->getString(setting::TEST_DATUM, wert) != iface::SETTING_KNOWN) {
        hostLog(iface::LOG_PROGRESS, "Die Einstellung 'test.datum' ist unbekannt.");
        return code::OK;
    }
    if (wert.empty()) return code::OK;
    // A test date is accepted only for a test case; a real case is refused before the date is even
    // parsed.
    if (!transferDaten.isTestfall()) {
        hostLog(iface::LOG_ERROR,
                "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return code::TESTDATUM_IM_ECHTFALL;
    }
    try {
        // Eight date digits, then the time digits: read as an ISO basic date-time "yyyyMMddTHHmmss".
        const std::string iso = wert.substr(0, 8) + "T" + wert.substr(8);
        // A value shorter than eight characters makes substr(8) throw, and this ends in the same
        // handler as a text that the parser rejects.
        modus.setAktuellesDatumFuerTest(boost::posix_time::from_iso_string(iso));
    } catch (const std::exception& e) {
        hostLog(iface::LOG_ERROR, "Fehler beim Auswerten des Test-Datums '" + wert + "': " + e.what());
        return code::TESTDATUM_UNLESBAR;
    }
    return code::OK;
}

/// Declaration data only: every stored entry that names a group of the meta model is a context without
/// content, which becomes an error entry. Gives the number of such contexts, or nothing after a failure
/// that ends the step (logged).
std::optional<std::int32_t> leereKontexte(const QORDaten& block, const vr::IMetaDatenartVZApp& meta,
                                          ProcessingResult& result) {
    std::int32_t anzahl = 0;
    for (auto eintrag = block.iterator(); eintrag->hasNext(); eintrag->next()) {
        const vr::IIdentifier& id = eintrag->getIdentifier();
        const vr::IMetaContainer* container = nullptr;
        try {
            container = vr::metaContainer(meta, id.getName());
        } catch (const std::runtime_error& e) {
            hostLog(iface::LOG_ERROR, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" +
                                          id.getName() + "\" : " + e.what());
            // Entries added for earlier empty contexts stay in the result.
            return std::nullopt;
        }
        // No container under this name means that the entry is not a group, so it is no empty
        // context.
        if (container == nullptr) continue;

        ResultEntry eintragLeer;
        eintragLeer.nutzdatenticket = block.getNutzdatenTicket();
        eintragLeer.feldidentifikator = block.toString(id);
        // An entry without indices keeps the form number that a new ResultEntry starts with.
        if (!id.getIndices().empty()) eintragLeer.lfdNrVordruck = util::toString(id.getIndices().front());
        eintragLeer.regelName = vr::REGELNAME_FORMALE_PRUEFUNG;
        eintragLeer.fachlicheId = "kontextLeer";
        eintragLeer.text = util::replaceAll("Der Kontext '%s' ist leer.", "%s", eintragLeer.feldidentifikator);
        hostLog(iface::LOG_PROGRESS, eintragLeer.text);
        result.addFehlerEintrag(eintragLeer);
        ++anzahl;
    }
    return anzahl;
}

}  // namespace

QorValidator::QorValidator(const vr::IVRValidator& validator, bool erklaerung)
    : validator_(validator), erklaerung_(erklaerung) {}

void QorValidator::addApplikationsbedingung(const std::string& name,
                                            std::unique_ptr<QorApplikationsbedingung> bedingung) {
    // The raw pointer has to be taken before the move below empties the unique_ptr. Adding a
    // second condition under the same name replaces the first in the map, though the first stays
    // owned and is still initialised.
    bedingungen_[name] = bedingung.get();
    besitz_.push_back(std::move(bedingung));
}

void QorValidator::initApplikationsbedingungen(const iface::ITransferDaten& transferDaten, const vr::IDaten& block,
                                               const ProcessingContext& context, vr::IErgebnis& ergebnis) const {
    // Changes the conditions although the method is const, as only the pointers to them are const
    // here. Two runs of one QorValidator must therefore not overlap. The conditions keep these
    // pointers after the run, so they may read them only while it lasts.
    for (const auto& bedingung : besitz_) bedingung->init(&transferDaten, &block, &context, &ergebnis);
}

std::int32_t QorValidator::validate(const iface::ITransferDaten& transferDaten, const QORDaten& block,
                                    const ProcessingContext& context, ProcessingResult& result) const {
    // The logger and the tax-number data are handed over by address, so both must live until the
    // check has returned.
    const QorLoggerAdapter logger(context.getHostContext());
    const DefdatenSteuernummerImpl defdaten(context.getHostDefinitionen());

    ValidierungsModus modus;
    modus.setDefdatenSteuernummer(&defdaten);
    modus.setRegelart(regelartFuer(transferDaten));
    // The local variable does not hide the namespace in code::OK, because a name before "::" is
    // looked up only among namespaces and types.
    if (const std::int32_t code = applyTestDatum(context.getHostContext(), transferDaten, modus); code != code::OK)
        return code;

    // getMeta must not return null, since its result is dereferenced without a test.
    const vr::IMetaDatenartVZApp& meta = *validator_.getMeta();
    std::int32_t leer = 0;
    // Declared outside the branch because the adapter keeps a reference to the wrapper and uses it
    // until the counts are read.
    std::unique_ptr<QORErklDaten> kopie;
    std::unique_ptr<QORErklDatenWrapper> wrapper;
    if (erklaerung_) {
        const std::optional<std::int32_t> anzahl = leereKontexte(block, meta, result);
        if (!anzahl) return code::INTERNER_FEHLER;
        // These entries went straight into the result, past the adapter's counters, so their
        // number is carried separately to the total below.
        leer = *anzahl;
        const auto* erklaerung = dynamic_cast<const QORErklDaten*>(&block);
        if (erklaerung == nullptr) {
            hostLog(iface::LOG_ERROR, "Die Nutzdaten liegen nicht im erwarteten Format QORErklDaten vor");
            return code::INTERNER_FEHLER;
        }
        kopie = std::make_unique<QORErklDaten>(*erklaerung);
        wrapper = std::make_unique<QORErklDatenWrapper>(*kopie, meta);
    }

    // Outside declaration mode the adapter reads the block itself.
    QorErgebnisAdapter ergebnis(transferDaten, wrapper ? *wrapper : block, meta, result);
    // Must come after the adapter is built and before the check, in which the conditions may be
    // evaluated.
    initApplikationsbedingungen(transferDaten, block, context, ergebnis);

    try {
        if (transferDaten.isKontextValidierung()) {
            // The identifier set points into this list, so the list has to outlive the call to
            // check.
            KontextListe kontext;
            getKontextListe(kKontextPfad, meta, kontext);
            validator_.check(&block, alsIdentifierSet(kontext), bedingungen_, &ergebnis, modus, &logger);
        } else {
            validator_.checkAll(&block, bedingungen_, &ergebnis, modus, &logger);
        }
    } catch (const vr::ValidatorException& e) {
        // Reports received before the exception remain in the result, as the adapter stores each
        // one immediately.
        hostLog(iface::LOG_ERROR, "Aufruf des Validators scheiterte: " + std::string(e.what()));
        return code::INTERNER_FEHLER;
    }

    // Two value errors, one omission error and one empty context make 4. Errors of another
    // category are in the result but not in this sum.
    const std::int32_t fehler = ergebnis.anzahl(vr::ART_WERTFEHLER) + ergebnis.anzahl(vr::ART_AUSLASSUNGSFEHLER) + leer;
    if (fehler > 0) {
        hostLog(iface::LOG_PROGRESS, "Es wurden " + util::toString(fehler) + " Plausibilisierungsfehler gefunden");
        return code::FEHLER_GEFUNDEN;
    }
    // Reached only with an error count of zero, so hints found beside errors do not change the
    // code.
    if (const std::int32_t hinweise = ergebnis.getHinweisAnzahl(); hinweise > 0) {
        hostLog(iface::LOG_PROGRESS, "Es wurden " + util::toString(hinweise) + " Hinweise gefunden");
        return code::NUR_HINWEISE;
    }
    hostLog(iface::LOG_DETAIL, "Beende Validierung: Keine Fehler gefunden");
    return code::OK;
}

}  // namespace tavo::qor2
