#pragma once

#include <cstdint>
#include <exception>
#include <set>
#include <string>

#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"

namespace vindelrules_39_0 {

class CheckCommand;

/// The runtime controller of a validation run, with what a rule needs to report: the rule that is running,
/// its errors and hints with their message placeholders resolved, the evaluation error of a rule that
/// failed, its application conditions and the index mask of a partial validation.
///
/// A generated rule body calls `beginneRegel` once, then `fuegeFehlerEin` for every loop step whose
/// condition holds, and `meldeAuswertungsfehler` from its handler of std::runtime_error.
///
/// Placeholders stand between two "$" in a message: "$$" is a "$"; "#Usb", "#<n>", "#<n>+<k>", "#<n>-<k>"
/// and "#LfdNr.AnlageNBez" give numbers of the loop state; a template text "<field>@<number>@<index>..." is
/// the field's location "$<location as the data set writes it>$", with ".Wert" its raw value and with
/// "->key" its keyed-table text; "index(<field>)" names a semantic index value. A placeholder that names a
/// level or table entry that does not exist, or a field reference without "@", raises std::runtime_error.
class MainValidatorController : public RuntimeController {
public:
    /// The rule kinds of `beginneRegel`: any kind but 0 reports hints.
    static constexpr std::int32_t kRegelartFehler = 0;
    static constexpr std::int32_t kRegelartHinweis = 1;

    /// `kommando`, the command of the run, reports the formal errors that rules raise; it may be null when no
    /// rule raises one.
    MainValidatorController(IErgebnis* ergebnis, CheckContext* kontext, const ValidationLogger* logger,
                            const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten,
                            CheckCommand* kommando);
    ~MainValidatorController() override;

    /// The rule log's not-evaluated line for the running rule.
    void meldeNichtAusgewertet(const std::string& grund) override;

    /// Opens a rule: its path ("/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld"), its kind, and whether the
    /// number of a reported field is kept as the run context has it (low byte of `kennungsModus` set) rather
    /// than taken from the loop state.
    void beginneRegel(const std::string& regelPfad, std::int32_t regelArt, std::int32_t kennungsModus);

    /// Reports the running rule's error or hint for one loop step, as a value error.
    void fuegeFehlerEin(const std::string& fehlerFeld, const IterationState& zustand, const std::string& meldungsId,
                        const std::string& meldung);
    /// Reports that the rule failed to evaluate: "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
    /// and the exception's text, which is appended as it stands, placeholders and all.
    void meldeAuswertungsfehler(const std::string& fehlerFeld, const IterationState& zustand,
                                const std::string& meldungsId, const std::exception& fehler);
    /// Reports through the sink's `fehler` or `hinweis` by the rule's kind, with the referenced fields of the
    /// rule, then writes the rule log's firing line.
    void meldeFehler(const std::string& fehlerFeld, const IterationState& zustand, const std::string& meldungsId,
                     std::int32_t art, const std::string& meldung);

    /// The message with its placeholders resolved for the loop state. "#Usb" names the USB as the form
    /// instance of `fehlerFeld`, the field reported in that state, wrote it; without one, as whichever form
    /// instance knows its number.
    std::string ersetzePlatzhalter(const IterationState& zustand, const std::string& meldung,
                                   const RtInternalIdentifier* fehlerFeld = nullptr) const;
    /// The fields that the rule refers to, as the data set names them, for the loop state.
    std::set<RtExternalIdentifier> sammleReferenzfelder(const IterationState& zustand,
                                                        const std::string& regelName) const;

    /// Asks the run's application condition of that name for the field: kWahr or kFalsch. A missing or
    /// throwing condition raises ValidatorException.
    std::int32_t pruefeApplikationsbedingung(const std::string& name, const RtInternalIdentifier& id) const;
    void logRegelGeprueft(const std::string& regelName) const;
    /// Reports a formal error raised by a rule, through the command, and marks the field invalid for the rest
    /// of the run.
    void meldeFormalenFehler(const std::string& feld, const IterationState& zustand, const std::string& fehlerKey,
                             std::int32_t fehlerNummer, std::int32_t art);

    /// Computes the index mask from the run context's relevant fields; a partial validation calls it once,
    /// before the rules run.
    void updateIndexMask();

    const std::string& getRegelName() const noexcept { return regelName_; }
    std::int32_t getRegelArt() const noexcept { return regelArt_; }
    bool getKennungsModus() const noexcept { return kennungsModus_; }

private:
    /// Reports a text whose placeholders are resolved already, for the error field's identifier in the state.
    void melde(const RtInternalIdentifier& fehlerFeld, const IterationState& zustand, const std::string& meldungsId,
               std::int32_t art, const std::string& text);
    std::string loesePlatzhalterAuf(const IterationState& zustand, const std::string& platzhalter,
                                    const RtInternalIdentifier* fehlerFeld) const;
    std::string loeseIndexPlatzhalterAuf(const IterationState& zustand, const std::string& t) const;
    std::string loeseFeldPlatzhalterAuf(const IterationState& zustand, const std::string& t) const;

    std::string regelName_;
    bool kennungsModus_ = false;
    std::int32_t regelArt_ = kRegelartFehler;
    CheckCommand* kommando_;
};

}  // namespace vindelrules_39_0
