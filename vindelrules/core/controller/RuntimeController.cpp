/*
 * Ties a rule's questions to the objects of one validation run, mostly by forwarding them to the
 * context, the logger or the meta data. Reads through getWert first pass istAnwendbar, and the
 * index mask set through setIndexMaske decides what istMaskeAktiv answers.
 */
#include "vindelrules/core/controller/RuntimeController.h"

#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/core/templates/Instantiation.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/formats/FormatDefinitionZahl.h"

// Construction, evaluability and the accessors of the controller.
namespace vindelrules_39_0 {

std::string firstPathComponent(const std::string& pfad) {
    if (pfad.empty()) return "";
    // Searching from position 1 skips a leading "/". For a path of one character nothing is found,
    // and substr(1) is still valid and gives the empty text.
    const std::size_t ende = pfad.find('/', 1);
    return pfad.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

RuntimeController::RuntimeController(IErgebnis* ergebnis, CheckContext* kontext, const ValidationLogger* logger,
                                     const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten)
    : metaDaten_(metaDaten),
      ergebnis_(ergebnis),
      logger_(logger),
      modus_(modus),
      kontext_(kontext),
      testDatum_(modus->getAktuellesDatumFuerTest()) {}

RuntimeController::~RuntimeController() = default;

bool RuntimeController::istAnwendbar(const RtInternalIdentifier& id, bool streng) const {
    const bool mitGruppen = streng && !meta().istFeldnamenEindeutig();
    return isEvaluableResolved(id, *kontext_, mitGruppen);
}

std::string RuntimeController::getWert(const RtInternalIdentifier& id) const {
    // The check is not strict, so enclosing groups are not asked about. A refused field and an
    // empty one look alike to the caller.
    if (!istAnwendbar(id, false)) return "";
    return kontext_->getWert(id);
}

RtInternalIdentifier RuntimeController::instantiateTemplateFor(const IterationState& zustand,
                                                               const RtIdentifierTemplate& t) const {
    return instantiate(t, zustand);
}

bool RuntimeController::istZahlenfeld(const std::string& name) const {
    // A dynamic_cast of a null pointer gives null, so a field without a format definition counts
    // as no number field.
    return dynamic_cast<const FormatDefinitionZahl*>(meta().getFormatDefinition(name)) != nullptr;
}

std::int32_t RuntimeController::largestLastIndex() const {
    return kontext_->largestLastIndex();
}

std::int32_t RuntimeController::largestIndex(std::int32_t level) const {
    // Negative levels are answered before the cast, which would turn -1 into a huge unsigned
    // level.
    return level < 0 ? 0 : kontext_->largestIndex(static_cast<std::size_t>(level));
}

std::int32_t RuntimeController::largestNumber() const {
    return kontext_->largestNumber();
}

boost::posix_time::ptime RuntimeController::logZeit() const {
    return logger_->now();
}

void RuntimeController::logDauer(const std::string& text, std::int32_t index,
                                 const boost::posix_time::ptime& start) const {
    logger_->logDauerMitIndex(text, index, start);
}

void RuntimeController::setIndexMaske(const IndexMask& maske) {
    indexMaske_ = maske;
}

bool RuntimeController::istMaskeAktiv() const {
    return indexMaske_.hasBits();
}

}  // namespace vindelrules_39_0
