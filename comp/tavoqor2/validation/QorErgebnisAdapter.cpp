/*
 * Receives the validator's reports during a run and writes each one into the processing result as
 * an entry. hinweis and fehler only pass their arguments on to addHinweis and addFehler, which
 * build the entry, store it and count it. The caller reads the counts after the run to choose its
 * result code, so an error that is dropped here must not be counted either.
 */
#include "comp/tavoqor2/validation/QorErgebnisAdapter.h"

#include <boost/any.hpp>
#include <limits>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORErklDaten.h"
#include "comp/tavoqor2/data/QORIdentifier.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "util/Convert.h"
#include "vindelrules/model/MetaKeys.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

namespace {

/// The error id that the tax-identification check reports for the test numbers of a test case.
constexpr char kTestIdNummer[] = "testIDNummer";

// The pointer form of any_cast gives null instead of throwing, so a missing value or one of
// another type reads as false.
bool flagOf(const boost::any& wert) {
    const bool* flag = boost::any_cast<bool>(&wert);
    return flag != nullptr && *flag;
}

// NUMBER_NONE gives an empty text, the smallest 32-bit number gives the text of NUMBER_NONE, and
// any other number its own digits, such as "3" for 3.
std::string untersachbereich(std::int32_t number) {
    if (number == vr::NUMBER_NONE) return {};
    // The smallest number stands for "no number" in identifiers of another origin.
    if (number == std::numeric_limits<std::int32_t>::min()) return util::toString(vr::NUMBER_NONE);
    return util::toString(number);
}

}  // namespace

// Both flags are read once here; a later change in the meta model or the transfer data does not
// reach this adapter.
QorErgebnisAdapter::QorErgebnisAdapter(const plugin2::iface::ITransferDaten& transferDaten, const QORDaten& daten,
                                       const vr::IMetaDatenartVZApp& meta, ProcessingResult& result)
    : eindeutigeNamen_(flagOf(meta.getWert(vr::KEY_Feldnamen_Eindeutig))),
      testfall_(transferDaten.isTestfall()),
      daten_(daten),
      result_(result) {}

int QorErgebnisAdapter::hinweis(const std::string& regelName, const std::string& id, const vr::IIdentifier* feld,
                                const std::string& text, std::int32_t art, const vr::IdentifierSet& felder1,
                                const vr::IdentifierSet&, const vr::IdentifierSet&) {
    // Goes through the virtual method, so a subclass that overrides addHinweis sees these reports
    // too. Only the first field set is handed on.
    return addHinweis(regelName, id, feld, felder1, text, art);
}

int QorErgebnisAdapter::fehler(const std::string& regelName, const std::string& id, const vr::IIdentifier* feld,
                               const std::string& text, std::int32_t art, const vr::IdentifierSet& felder1,
                               const vr::IdentifierSet&, const vr::IdentifierSet&) {
    return addFehler(regelName, id, feld, felder1, text, art);
}

int QorErgebnisAdapter::anzahl(std::int32_t art) const {
    if (art == vr::ART_AUSLASSUNGSFEHLER) return auslassungsfehler_;
    if (art == vr::ART_WERTFEHLER) return wertfehler_;
    return 0;
}

int QorErgebnisAdapter::addHinweis(const std::string& regelName, const std::string& id, const vr::IIdentifier* feld,
                                   const vr::IdentifierSet&, const std::string& text, std::int32_t) {
    // The category is ignored for hints, which all raise the same counter.
    result_.addHinweisEintrag(buildEintrag(regelName, id, feld, text));
    ++hinweise_;
    return 0;
}

int QorErgebnisAdapter::addFehler(const std::string& regelName, const std::string& id, const vr::IIdentifier* feld,
                                  const vr::IdentifierSet&, const std::string& text, std::int32_t art) {
    // Returns before the entry and the counters, so such a report neither appears in the result
    // nor makes the run fail.
    if (testfall_ && id == kTestIdNummer) return 0;
    result_.addFehlerEintrag(buildEintrag(regelName, id, feld, text));
    if (art == vr::ART_AUSLASSUNGSFEHLER) ++auslassungsfehler_;
    if (art == vr::ART_WERTFEHLER) ++wertfehler_;
    return 0;
}

ResultEntry QorErgebnisAdapter::buildEintrag(const std::string& regelName, const std::string& id,
                                             const vr::IIdentifier* feld, const std::string& text) const {
    ResultEntry eintrag;
    eintrag.nutzdatenticket = daten_.getNutzdatenTicket();
    if (feld != nullptr) {
        // With unique field names the last path part is enough to identify the field; otherwise
        // the longer location text is needed.
        eintrag.feldidentifikator =
            eindeutigeNamen_ ? QORIdentifier::lastPathPart(*feld) : QORIdentifier::toString(*feld);
        const vr::Indices& indices = feld->getIndices();
        // front and back need at least one index. Indices {2, 5} give form number "2" and row
        // index "5"; a single index serves as both.
        if (!indices.empty()) {
            eintrag.mehrfachzeilenindex = util::toString(indices.back());
            // Only the form number maps an unresolved index to "0"; the row index above is written
            // as it is.
            eintrag.lfdNrVordruck = indices.front() == vr::INDEX_UNRESOLVED ? "0" : util::toString(indices.front());
            // Kennnummern are stored under identifiers with indices only.
            if (const auto* erklaerung = dynamic_cast<const QORErklDaten*>(&daten_))
                eintrag.privateKennnummer = erklaerung->getPrivateKennnummer(*feld);
        }
        eintrag.untersachbereich = untersachbereich(feld->getNumber());
    }
    // Filled for every report, with or without a field.
    eintrag.regelName = regelName;
    eintrag.fachlicheId = id;
    eintrag.text = text;
    return eintrag;
}

}  // namespace tavo::qor2
