#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/check/LegalCharTester.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/model/Darstellung.h"

namespace vindelrules_39_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;

/// Everything one validation run needs (rule log, mode, display view, rule set, meta data, run context) and
/// the formal check of its values. The formal check walks every value of the data set, checks the structure
/// of its identifier (index count and bounds, USB), then the value itself (empty, legal characters,
/// surrounding blanks, the field's format), reports each failure under the rule name "formalePruefung" and
/// stores the valid values with their converted form in the run context, from which the rules read them.
///
/// A command serves one run: build it, call `checkFormal` once, destroy it. Rule set, meta data, logger and
/// data set are borrowed and must outlive the command.
class CheckCommand {
public:
    /// Values of a check of one value: valid, invalid, or invalid only by the verifiers' test-number key.
    static constexpr std::int32_t kGueltig = 0;
    static constexpr std::int32_t kUngueltig = 1;
    static constexpr std::int32_t kNurTestIdNummer = 2;

    /// A value of this many code points or more is refused without a further check.
    static constexpr std::size_t kMaxWertLaenge = 100000;

    /// Throws UngueltigeDarstellungsInformationException when the mode's display information is inconsistent.
    CheckCommand(IValidatorIntern* regelwerk, const ValidierungsModus& modus, const IMetaDataValidierung* meta,
                 const ILogger* logger);
    /// A command with the default mode over a data set, for a check of one group by the runtime model.
    CheckCommand(IValidatorIntern* regelwerk, const IMetaDataValidierung* meta, const ILogger* logger,
                 const IDaten* daten);
    virtual ~CheckCommand();
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    /// The formal check of every value of the run's data set, reporting into `ergebnis`. `filter` restricts
    /// the value checks to the relevant fields of a partial validation (patterns with INDEX_ANY allowed);
    /// null or empty checks every value. Index and USB errors are reported for every value regardless.
    /// Exceptions of the data set, the meta data, the formats and the sink pass through.
    void checkFormal(const std::set<RtInternalIdentifier>* filter, IErgebnis* ergebnis);

    /// One formal error: nothing when the mode's rule kind is HINWEIS. Otherwise, when info is enabled, the
    /// line "Feld <id> hat formalen Fehler key: text"; then `fehler` of the sink with "formalePruefung", the
    /// key, the identifier, the text with every "<fieldName>" replaced by the identifier's text, `art`, and the
    /// identifier alone in the first set.
    void reportFormalError(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key,
                           const std::string& text, std::int32_t art);
    /// As `reportFormalError` without the info line, as a value error.
    void reportFormalErrorOhneInfo(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key,
                                   const std::string& text);

    ValidationLogger& getLogger() noexcept { return logger_; }
    const ValidierungsModus& getModus() const noexcept { return modus_; }
    const Darstellung& getDarstellung() const noexcept { return darstellung_; }
    IValidatorIntern* getRegelwerk() const noexcept { return regelwerk_; }
    const IMetaDataValidierung* getMeta() const noexcept { return meta_; }
    CheckContext& getKontext() noexcept { return kontext_; }
    const CheckContext& getKontext() const noexcept { return kontext_; }
    /// How many values failed only with the test-number key; the gate does not count them as errors.
    std::int32_t getAnzahlNurTestIdNummer() const noexcept { return anzahlNurTestIdNummer_; }
    /// The largest USB limit among the checked fields; -1 before any field was checked.
    std::int32_t getMaxUsbLimit() const noexcept { return maxUsbLimit_; }

protected:
    ValidationLogger logger_;
    ValidierungsModus modus_;
    Darstellung darstellung_;
    IValidatorIntern* regelwerk_;
    const IMetaDataValidierung* meta_;
    CheckContext kontext_;

private:
    class Lauf;
    void report(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key, const std::string& text,
                std::int32_t art, bool infoZeile);

    LegalCharTester legalChars_;
    bool reportFormalErrors_;
    std::int32_t anzahlNurTestIdNummer_ = 0;
    std::int32_t maxUsbLimit_ = -1;
    const IDefdatenSteuernummer* defdaten_;
    bool info_;
};

}  // namespace vindelrules_39_0
