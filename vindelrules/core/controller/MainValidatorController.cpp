/*
 * Turns what a running rule finds into reports for the result sink and the rule log. beginneRegel
 * has to come first, because later reports take the rule's name, kind and number mode from the
 * members it sets. Errors and hints run through meldeFehler, which resolves the placeholders, into
 * melde, which names the field externally, gathers the referenced fields and calls the sink.
 * Evaluation errors enter melde directly, and formal errors go through the command instead. For a
 * partial run, updateIndexMask derives the mask that istMaskeAktiv and the iteration depend on.
 */
#include "vindelrules/core/controller/MainValidatorController.h"

#include <algorithm>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/check/CheckCommand.h"
#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/identifiers/IdentifierPaths.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/core/meta/MetaAccessors.h"
#include "vindelrules/core/templates/Instantiation.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/IMetaDataValidierung.h"

// Reporting of rules, their application conditions and formal errors, and the index mask of a partial run.
namespace vindelrules_39_0 {

namespace {

constexpr char kAuswertungsfehler[] = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

/// The largest index of a field or group at a level; 1 for a name without limits.
std::int32_t maxIndexAt(const IMetaDataValidierung& meta, const std::string& name, std::size_t level) {
    if (meta.istEindeutigerName(name)) return getMaxIndex(name, level, meta);
    // Levels count from 0 here, whereas the positions in the index mask start at 1 for the same
    // level.
    if (meta.istContainer(name)) return meta.getMaxIndicesContainer(name).at(level);
    return 1;
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, CheckContext* kontext,
                                                 const ValidationLogger* logger, const ValidierungsModus* modus,
                                                 const IMetaDataValidierung* metaDaten, CheckCommand* kommando)
    : RuntimeController(ergebnis, kontext, logger, modus, metaDaten), kommando_(kommando) {}

MainValidatorController::~MainValidatorController() = default;

void MainValidatorController::meldeNichtAusgewertet(const std::string& grund) {
    getLogger().logRegelNichtAusgewertet(regelName_, grund);
}

void MainValidatorController::beginneRegel(const std::string& regelPfad, std::int32_t regelArt,
                                           std::int32_t kennungsModus) {
    regelName_ = regelPfad;
    regelArt_ = regelArt;
    // Only the low byte counts: 0x100 leaves the mode off, 0x101 turns it on.
    kennungsModus_ = (kennungsModus & 0xFF) != 0;
}

void MainValidatorController::fuegeFehlerEin(const std::string& fehlerFeld, const IterationState& zustand,
                                             const std::string& meldungsId, const std::string& meldung) {
    meldeFehler(fehlerFeld, zustand, meldungsId, ART_WERTFEHLER, meldung);
}

void MainValidatorController::meldeAuswertungsfehler(const std::string& fehlerFeld, const IterationState& zustand,
                                                     const std::string& meldungsId, const std::exception& fehler) {
    // The exception's text is not a message of the rule set: a "$" in it is no placeholder.
    melde(instantiateTemplateDefault(fehlerFeld, zustand), zustand, meldungsId, ART_WERTFEHLER,
          kAuswertungsfehler + std::string(fehler.what()));
}

void MainValidatorController::meldeFehler(const std::string& fehlerFeld, const IterationState& zustand,
                                          const std::string& meldungsId, std::int32_t art, const std::string& meldung) {
    // The field is instantiated once and serves both as the reported field and as the form
    // instance through which "#Usb" is resolved.
    const RtInternalIdentifier feld = instantiateTemplateDefault(fehlerFeld, zustand);
    melde(feld, zustand, meldungsId, art, ersetzePlatzhalter(zustand, meldung, &feld));
}

void MainValidatorController::melde(const RtInternalIdentifier& fehlerFeld, const IterationState& zustand,
                                    const std::string& meldungsId, std::int32_t art, const std::string& text) {
    CheckContext& kontext = getKontext();
    RtExternalIdentifier feld = kontext.toExternal(fehlerFeld);
    // With the mode off, the loop state's first index replaces the number that toExternal gave; a
    // state without indices leaves that number as it is.
    if (!kennungsModus_ && !zustand.indices().empty()) feld.setNumber(zustand.index(0));

    // This set owns the identifiers, while felder1 and felder3 only hold pointers into it. It must
    // therefore live until the sink call returns, and the pointers are not valid after this
    // method.
    const std::set<RtExternalIdentifier> referenziert = sammleReferenzfelder(zustand, regelName_);
    IdentifierSet felder1;
    const IdentifierSet felder2;
    IdentifierSet felder3;
    for (const RtExternalIdentifier& ref : referenziert) {
        felder1.insert(&ref);
        const Indices& indices = ref.getIndices();
        // A referenced field with an unresolved index is listed in felder3 in addition to felder1;
        // felder2 is passed empty every time.
        if (std::find(indices.begin(), indices.end(), INDEX_UNRESOLVED) != indices.end()) felder3.insert(&ref);
    }

    const ValidationLogger& log = getLogger();
    if (regelArt_ != kRegelartFehler) {
        if (log.isDebugEnabled()) log.debug("Fuege Hinweis ein");
        ergebnis().hinweis(regelName_, meldungsId, &feld, text, art, felder1, felder2, felder3);
    } else {
        if (log.isDebugEnabled()) log.debug("Fuege Fehler ein");
        ergebnis().fehler(regelName_, meldungsId, &feld, text, art, felder1, felder2, felder3);
    }
    // The firing line is written after the report and needs the data, so a context without data
    // reports but logs no firing.
    if (kontext.getDaten() != nullptr) log.logRegelFeuert(regelName_, feld, *kontext.getDaten());
}

std::set<RtExternalIdentifier> MainValidatorController::sammleReferenzfelder(const IterationState& zustand,
                                                                             const std::string& regelName) const {
    std::set<RtExternalIdentifier> felder;
    for (const RtInternalIdentifier* ref : meta().getReferenzierteFelder(regelName)) {
        if (ref == nullptr) continue;
        // Each reference is resolved for the current loop state. References that end up as the
        // same external identifier merge into one entry of the set.
        felder.insert(getKontext().toExternal(IterationVariable(*ref, zustand).currentIdentifier()));
    }
    return felder;
}

std::int32_t MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                                  const RtInternalIdentifier& id) const {
    const CheckContext& kontext = getKontext();
    const RtExternalIdentifier feld = kontext.toExternal(id);
    const IApplikationsBed* bedingung = kontext.findApplikationsBedingung(name);
    if (bedingung == nullptr) {
        // The code below dereferences the condition, so it relies on this call not returning. The
        // end of the method, which has no return value, relies on the same.
        werfeValidatorException(meta(), "Applikationsbedingung '" + name + "' für Regel '" + regelName_ + "' fehlt");
    }
    const IdentifierSet keine;
    IdentifierSet ungueltig;
    kontext.copyInvalidExternals(ungueltig);
    std::string fehler;
    try {
        // The changed fields are handed over only while an index mask is active; in a full run the
        // condition gets an empty set.
        const bool erfuellt =
            bedingung->istErfuellt(kontext.getDaten(), feld, istMaskeAktiv() ? kontext.getGeaenderteFelder() : keine,
                                   ungueltig, getLogger().getLogger());
        return erfuellt ? TriState::kWahr : TriState::kFalsch;
    } catch (const std::exception& e) {
        fehler =
            "Applikationsbedingung '" + name + "' in Regel '" + regelName_ + "' wirft Exception: '" + e.what() + "'.";
    } catch (...) {
        fehler = "Applikationsbedingung '" + name + "' in Regel '" + regelName_ + "' wirft unbekannte Exception";
    }
    // Both handlers only build the text, so logging and raising happen once, here, and a failed
    // condition never yields a truth value.
    if (getLogger().isErrorEnabled()) getLogger().error(fehler);
    werfeValidatorException(meta(), fehler);
}

void MainValidatorController::logRegelGeprueft(const std::string& regelName) const {
    getLogger().logRegelGeprueft(regelName);
}

void MainValidatorController::meldeFormalenFehler(const std::string& feld, const IterationState& zustand,
                                                  const std::string& fehlerKey, std::int32_t fehlerNummer,
                                                  std::int32_t art) {
    const RtInternalIdentifier id = instantiateTemplateDefault(feld, zustand);
    const RtExternalIdentifier externesFeld = getKontext().toExternal(id);
    // Only the report needs the command; the field is marked invalid below even without one.
    if (kommando_ != nullptr) {
        kommando_->reportFormalError(&ergebnis(), externesFeld, fehlerKey,
                                     lookupFormatErrorText(fehlerNummer, meta().istLomp()), art);
    }
    getKontext().markInvalid(id);
}

void MainValidatorController::updateIndexMask() {
    const IMetaDataValidierung& m = meta();
    CheckContext& kontext = getKontext();
    // Position 0 belongs to the USB number, the group levels follow from 1, and the last position
    // belongs to the row. At least two positions follow the USB number, even with no relevant
    // fields.
    std::size_t stufen = 2;
    for (const RtInternalIdentifier& id : kontext.getRelevant()) {
        // The last index of a uniquely named field is its row and takes the last position. Other
        // names have no row index, so one more position is added to keep their levels clear of it:
        // a field with 3 indices and a group with 2 both need 3.
        stufen = std::max(stufen, id.getIndices().size() + (m.istEindeutigerName(id.getName()) ? 0 : 1));
    }
    IndexMask maske(stufen + 1);
    for (const RtInternalIdentifier& id : kontext.getRelevant()) {
        const std::string& name = id.getName();
        const Indices& indices = id.getIndices();
        const bool eindeutig = m.istEindeutigerName(name);
        // Leaves out the row index, which is handled after the loop.
        const std::size_t n = eindeutig && !indices.empty() ? indices.size() - 1 : indices.size();
        for (std::size_t a = 1; a <= n; ++a) {
            // A position is cleared only if the level can repeat and the index is not 0. For a
            // field with indices (2, 0, 3) whose levels and rows all repeat, position 1 and the
            // row position are cleared while position 2 stays. One relevant field is enough to
            // clear a position, and none sets it again.
            if (maske.isSet(a) && maxIndexAt(m, name, a - 1) > 1 && indices[a - 1] != 0) {
                maske.clear(a);
            }
        }
        if (eindeutig && m.getMaxZeile(name) > 1 && !indices.empty() && indices.back() != 0) {
            maske.clear(maske.count() - 1);
        }
        // The number counts only for fields with a USB limit, and only if it is not 0.
        if (id.getNumber() != 0 && m.getMaxUSB(name) != NUMBER_NONE) maske.clear(0);
    }
    setIndexMaske(maske);
    kontext.setPartial(true);
}

}  // namespace vindelrules_39_0
