/*
 * Runs a validation in two stages, the formal check of values and then the plausibility rules,
 * with gate deciding in between whether the second stage takes place. Data and application
 * conditions are stored in the shared context before either stage. A full run hands the rule set
 * everything; a partial one first derives the relevant fields, their numbers and the affected
 * groups, and fills the context with them before the rules start. The duration is logged even when
 * the gate stops the rules, but not when an exception leaves the run.
 */
#include "vindelrules/core/validation/ValidationCommand.h"

#include "vindelrules/core/controller/MainValidatorController.h"
#include "vindelrules/core/meta/MetaAccessors.h"

namespace vindelrules_39_0 {

namespace {

/// A run without a data set has nothing to check; it is refused before anything is stored or reported.
void pruefeDaten(const IDaten* daten, const IMetaDataValidierung& meta) {
    if (daten == nullptr) werfeVindelRulesException(meta, "Der Validierung wurde kein Datensatz uebergeben.");
}

}  // namespace

void ValidationCommand::checkAll(const IDaten* daten, const ApplikationsBedingungen& applikationsbedingungen,
                                 IErgebnis* ergebnis) {
    pruefeDaten(daten, *meta_);
    const auto start = logger_.now();
    kontext_.setApplikationsBedingungen(applikationsbedingungen);
    kontext_.setDaten(daten);
    // The null set stands for no restriction, where check passes the relevant fields.
    checkFormal(nullptr, ergebnis);
    if (gate(ergebnis)) {
        // The controller is given pointers to the context, the logger and the mode, and lives only
        // for this block.
        MainValidatorController controller(ergebnis, &kontext_, &logger_, &modus_, meta_, this);
        logger_.info("Starte alleRegeln");
        regelwerk_->init(controller);
        regelwerk_->runRules(controller, modus_);
    }
    logger_.logDauer("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::check(const IDaten* daten, const IdentifierSet& geaenderteFelder,
                              const ApplikationsBedingungen& applikationsbedingungen, IErgebnis* ergebnis) {
    pruefeDaten(daten, *meta_);
    const auto start = logger_.now();
    kontext_.setDaten(daten);
    kontext_.setApplikationsBedingungen(applikationsbedingungen);
    kontext_.setGeaenderteFelder(geaenderteFelder);

    const std::set<RtInternalIdentifier> relevant = relevanteFelder(geaenderteFelder);
    // The sink belongs to the caller and may already hold errors; subtracting the earlier count
    // makes the log line name only those of this formal check.
    const int fehlerVorher = ergebnis->anzahl(ART_WERTFEHLER);
    checkFormal(&relevant, ergebnis);
    if (logger_.isInfoEnabled()) {
        logger_.info("Ende der formalen Ueberpruefung fuer relevante Felder - " +
                     std::to_string(ergebnis->anzahl(ART_WERTFEHLER) - fehlerVorher) + " Fehler gefunden.");
    }
    if (gate(ergebnis)) {
        std::set<RtInternalIdentifier> nummeriert;
        for (const RtInternalIdentifier& identifier : relevant) {
            // Elements of a set are const, so the number is set on a copy. The later steps use
            // nummeriert, whose numbers come from the index counter, instead of relevant.
            RtInternalIdentifier kopie = identifier;
            kopie.setNumber(kontext_.getIndexCounter().registerIdentifier(identifier));
            nummeriert.insert(std::move(kopie));
        }
        kontext_.setRelevant(nummeriert);
        setzeUsbAbdeckung(nummeriert);
        // More than a conversion: feldMap also adds the fields and their groups to the context, so
        // it has to run before the rules.
        const FeldMap felder = feldMap(nummeriert);
        if (!meta_->istFeldnamenEindeutig()) kontext_.setAffectedGroups(betroffeneGruppen(nummeriert));
        MainValidatorController controller(ergebnis, &kontext_, &logger_, &modus_, meta_, this);
        controller.updateIndexMask();
        regelwerk_->checkFields(controller, modus_, felder);
    }
    logger_.logDauer("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

bool ValidationCommand::gate(const IErgebnis* ergebnis) const {
    switch (modus_.getPruefungsart()) {
        case ValidierungsModus::nurFormalOhnePflichtFeldPruefung:
            if (logger_.isInfoEnabled()) logger_.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
            return false;
        case ValidierungsModus::gesamtPruefungMitAbbruchBeiFormalenFehlern:
            // Two value errors with two from the test-number key let the rules run; a third from
            // elsewhere stops them.
            if (ergebnis->anzahl(ART_WERTFEHLER) <= getAnzahlNurTestIdNummer()) return true;
            if (logger_.isInfoEnabled()) {
                logger_.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
            }
            return false;
        default:
            return true;
    }
}

// Sets the flag when the number of distinct numbers among the relevant fields differs from the
// limit: with limit 3, the numbers {1,2} set it and {1,2,3} do not. A limit of -1 leaves the flag
// untouched.
void ValidationCommand::setzeUsbAbdeckung(const std::set<RtInternalIdentifier>& relevant) {
    const std::int32_t grenze = getMaxUsbLimit();
    if (grenze == -1) return;
    kontext_.setUsbCoverageFlag(false);
    std::set<std::int32_t> nummern;
    for (const RtInternalIdentifier& identifier : relevant) {
        // INDEX_ANY covers all numbers, so counting is pointless and the flag stays at the false
        // set above.
        if (identifier.getNumber() == INDEX_ANY) return;
        nummern.insert(identifier.getNumber());
    }
    if (static_cast<std::int32_t>(nummern.size()) != grenze) kontext_.setUsbCoverageFlag(true);
}

}  // namespace vindelrules_39_0
