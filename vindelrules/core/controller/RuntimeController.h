#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/controller/Combiner.h"
#include "vindelrules/core/controller/Wertmengen.h"
#include "vindelrules/core/identifiers/IterationState.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/iteration/IndexMask.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/values/QORDate.h"
#include "vindelrules/core/values/QORRationalNumber.h"
#include "vindelrules/core/values/QORString.h"
#include "vindelrules/core/values/TriState.h"
#include "vindelrules/core/values/Vergleichsoperator.h"

namespace vindelrules_39_0 {

class CheckContext;
class DatumBereich;
class DatumOption;
class IErgebnis;
class IMetaDataValidierung;
class IterationVariable;
class ValidationLogger;
class ValidierungsModus;

/// The text between the leading character of a path and the next "/", or the whole rest when there is
/// none: "/Anmeldungssteuern/Steuerfall" gives "Anmeldungssteuern".
std::string firstPathComponent(const std::string& pfad);

/// What a generated rule body reads and evaluates during one validation run: typed reads of field values,
/// the presence tests, counts, sums and extremes, comparisons, value-list, date and table tests of the rule
/// language. The controller holds no values of its own; every value comes from the run context, which the
/// formal check has filled, and every question about a field goes to the meta data.
///
/// Three-valued answers are std::int32_t values of TriState: kWahr, kWahrUnsicher, kFalsch. A rule treats
/// anything but kFalsch as true. Reads never fail for a missing or formally invalid field: they give the
/// null or invalid forms of the value types, which compare as kFalsch.
///
/// A field is named by an internal identifier or by the rule's loop state and a template. Typed reads name
/// one instance: a repeatable template raises std::runtime_error, which the rule reports as its evaluation
/// error. Built-ins over a list of templates walk every instance of a repeatable one and stop at the first
/// instance that decides the answer.
///
/// All pointers are borrowed and must outlive the controller; one controller serves one run on one thread.
class RuntimeController {
public:
    /// The operator code with which `passtZuMuster` asks that the value must not match.
    static constexpr std::int32_t kMusterPasstNicht = 12;

    RuntimeController(IErgebnis* ergebnis, CheckContext* kontext, const ValidationLogger* logger,
                      const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController();

    /// Logs that the running rule is not evaluated, and why.
    virtual void meldeNichtAusgewertet(const std::string& grund) = 0;

    // --- Evaluability and raw access -------------------------------------------------------------------

    /// Whether the field may be evaluated: not formally invalid, and inside the restriction of a partial
    /// validation. `streng` also refuses a group instance that encloses an invalid field, unless field names
    /// are unique in the data type.
    bool istAnwendbar(const RtInternalIdentifier& id, bool streng) const;
    /// The stored converted value (through the keyed table when the identifier carries a qualifier); the empty
    /// text when the field is not evaluable or holds nothing.
    std::string getWert(const RtInternalIdentifier& id) const;
    /// The single instance of the template under the state; throws std::invalid_argument for a repeatable one.
    RtInternalIdentifier instantiateTemplateFor(const IterationState& zustand, const RtIdentifierTemplate& t) const;
    /// Whether the field's format is a number format.
    bool istZahlenfeld(const std::string& name) const;

    // --- Typed reads -----------------------------------------------------------------------------------

    /// Invalid for a field that is not evaluable, null for one without value.
    QORString getString(const RtInternalIdentifier& id) const;
    QORString getString(const IterationState& zustand, const RtIdentifierTemplate& t) const;
    /// The value read with the field's format: a missing value is 0 that may be larger (and smaller where the
    /// format allows a sign), an invalid one 0 from an invalid input.
    QORRationalNumber getZahl(const RtInternalIdentifier& id) const;
    QORRationalNumber getZahl(const IterationState& zustand, const RtIdentifierTemplate& t) const;
    /// The value read with the field's date pattern and completed with the assessment year; not-a-date-time
    /// (with the string's flags) for a missing or invalid value, and with clear flags for a text that does
    /// not convert or a field that is no date.
    QORDate getDatum(const RtInternalIdentifier& id) const;
    QORDate getDatum(const IterationState& zustand, const RtIdentifierTemplate& t) const;
    /// The length in code points; a missing value is 0 that may be larger.
    QORRationalNumber getLaenge(const RtInternalIdentifier& id) const;
    QORRationalNumber getLaenge(const IterationState& zustand, const RtIdentifierTemplate& t) const;

    /// The code points from `von` (counted from 0) up to, not including, `bis`; the empty text when the value
    /// is shorter than `bis` or the positions do not name a part of it. Keeps the value's flags.
    QORString teilString(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const;
    /// `teilString` read as a number when it holds only the digits 0 to 9, else 0.
    QORRationalNumber teilZahl(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const;
    /// The value read with `muster`, unknown parts completed for the start or end of a range. A text whose
    /// year is unknown gives an invalid not-a-date-time; a text that does not fit raises the parser's error.
    QORDate getDatumMitMuster(const RtInternalIdentifier& id, const DatumOption& option,
                              const std::string& muster) const;
    /// The start and end of a date-range field, completed with the assessment year.
    QORDate vonDatum(const RtInternalIdentifier& id) const;
    QORDate bisDatum(const RtInternalIdentifier& id) const;
    /// The text read with the pattern and completed with the assessment year; not-a-date-time for an empty text.
    QORDate datumAusText(const std::string& text, const std::string& muster) const;
    /// The form's running number (the first index) of a field that holds a value; else 0 from an invalid input.
    QORRationalNumber getLaufendeNummer(const RtInternalIdentifier& id) const;

    /// Rounding toward minus infinity, toward plus infinity and half away from zero, and the absolute value,
    /// of a number or of `getZahl` of a field.
    static QORRationalNumber abrunden(const QORRationalNumber& zahl, std::int32_t kommastellen);
    static QORRationalNumber aufrunden(const QORRationalNumber& zahl, std::int32_t kommastellen);
    static QORRationalNumber runde(const QORRationalNumber& zahl, std::int32_t kommastellen);
    static QORRationalNumber betrag(const QORRationalNumber& zahl);
    QORRationalNumber abrunden(const RtInternalIdentifier& id, std::int32_t kommastellen) const;
    QORRationalNumber aufrunden(const RtInternalIdentifier& id, std::int32_t kommastellen) const;
    QORRationalNumber runde(const RtInternalIdentifier& id, std::int32_t kommastellen) const;
    QORRationalNumber betrag(const RtInternalIdentifier& id) const;

    // --- Accessors -------------------------------------------------------------------------------------

    const ValidationLogger& getLogger() const noexcept { return *logger_; }
    CheckContext& getKontext() const noexcept { return *kontext_; }
    const IndexMask& getIndexMaske() const noexcept { return indexMaske_; }
    /// The run context's largest last index, largest index of a level, and largest number stored.
    std::int32_t largestLastIndex() const;
    std::int32_t largestIndex(std::int32_t level) const;
    std::int32_t largestNumber() const;

    /// The rule log's current time (not-a-date-time when it does not time), and its duration line.
    boost::posix_time::ptime logZeit() const;
    void logDauer(const std::string& text, std::int32_t index, const boost::posix_time::ptime& start) const;

    // --- Presence (TriState unless noted) --------------------------------------------------------------

    /// Its own reading: kWahr a value is stored, kWahrUnsicher none is, kFalsch the field is not evaluable.
    std::int32_t pruefeFeld(const RtInternalIdentifier& id, bool streng) const;
    /// Every instance has a value: kWahr (kWahrUnsicher when a filter decided), else kFalsch. An empty list is kWahr.
    std::int32_t sindBelegt(const IterationState& zustand, const Templates& felder) const;
    std::int32_t existiert(const IterationState& zustand, const Templates& gruppen) const;
    /// Every instance is empty: always kWahrUnsicher, never kWahr; kFalsch when one has a value or is not
    /// evaluable.
    std::int32_t sindAlleLeer(const IterationState& zustand, const Templates& felder) const;
    /// Some instance has a value.
    std::int32_t istEinesBelegt(const IterationState& zustand, const Templates& felder) const;
    std::int32_t existiertEines(const IterationState& zustand, const Templates& gruppen) const;
    /// Some instance is empty: kWahrUnsicher, else kFalsch.
    std::int32_t istEinesLeer(const IterationState& zustand, const Templates& felder) const;
    /// Some instances have values and others are empty: kWahrUnsicher, else kFalsch.
    std::int32_t istUneinheitlichBelegt(const IterationState& zustand, const Templates& felder) const;
    /// More than one instance has a value.
    std::int32_t mehrAlsEinesBelegt(const IterationState& zustand, const Templates& felder) const;
    /// `mehrAlsEinesBelegt`, or kWahrUnsicher when all are empty.
    std::int32_t nichtGenauEinesBelegt(const IterationState& zustand, const Templates& felder) const;
    /// No instance has a value; true for an empty list.
    bool keinesVorhanden(const IterationState& zustand, const Templates& felder) const;
    /// Whether the data hold an instance of the form with that running number and number; 0 for either
    /// stands for any. A semantic running number (INDEX_SEMANTIC_LEVEL) is resolved through the state's
    /// semantic value in the second form, and gives kFalsch without a state.
    std::int32_t existiertGruppe(const std::string& formular, std::int32_t lfdNr, std::int32_t nummer) const;
    std::int32_t existiertGruppe(const IterationState& zustand, const std::string& formular, std::int32_t lfdNr,
                                 std::int32_t nummer) const;
    /// kWahrUnsicher when the instance is certainly absent; kFalsch when it exists or during a partial
    /// validation.
    std::int32_t fehltGruppe(const std::string& formular, std::int32_t lfdNr, std::int32_t nummer) const;

    // --- Aggregations and counts -----------------------------------------------------------------------

    /// Sum, minimum and maximum over every instance; the flags tell what the instances without value could
    /// change, and an instance that is not evaluable gives 0 from an invalid input.
    QORRationalNumber summe(const IterationState& zustand, const Templates& felder) const;
    QORRationalNumber minWert(const IterationState& zustand, const Templates& felder) const;
    QORRationalNumber maxWert(const IterationState& zustand, const Templates& felder) const;
    QORRationalNumber aggregiere(const IterationState& zustand, const Templates& felder,
                                 const BedingungsOperatorHelper::Combiner& combiner) const;
    /// The extremes of a list of numbers; 0 for an empty list.
    static QORRationalNumber minWertListe(const ZahlenMenge& werte);
    static QORRationalNumber maxWertListe(const ZahlenMenge& werte);
    /// The list itself, for generated code that names a list where it could name an extreme.
    static const ZahlenMenge& minWertListeWerte(const ZahlenMenge& werte) { return werte; }
    static const ZahlenMenge& maxWertListeWerte(const ZahlenMenge& werte) { return werte; }
    /// The number of instances with a value; may be larger when the templates allow more instances.
    QORRationalNumber anzahl(const IterationState& zustand, const Templates& felder) const;
    /// The number of instances whose value equals `zahl` (when `alsZahl`) or `text`.
    QORRationalNumber zaehleMitWert(const IterationState& zustand, const Templates& felder, const std::string& text,
                                    const QORRationalNumber& zahl, bool alsZahl) const;
    QORRationalNumber anzahlMitText(const IterationState& zustand, const Templates& felder,
                                    const std::string& text) const;
    QORRationalNumber anzahlMitZahl(const IterationState& zustand, const Templates& felder,
                                    const QORRationalNumber& zahl) const;
    /// The number of group instances in which some of the group's fields has a value.
    QORRationalNumber anzahlGruppenMitWert(const IterationState& zustand, const GruppenFelder& gruppen) const;
    /// Running numbers of the form with that number, and USB instances; always may be larger, and 0 from an
    /// invalid input during a partial validation.
    QORRationalNumber anzahlLaufendeNummern(const std::string& formular, std::int32_t nummer) const;
    QORRationalNumber anzahlUsb() const;
    /// The largest last index among the instances with a value.
    QORRationalNumber hoechsterIndex(const IterationState& zustand, const Templates& felder) const;
    /// The sum of the products of the corresponding instances of the first and the last template.
    QORRationalNumber summeDerProdukte(const IterationState& zustand, const Templates& felder) const;
    /// False, after logging the rule as not evaluated, when the USB index fields were not given correctly.
    bool pruefeUsbIndexFelder();

    // --- Comparisons, patterns and value lists ---------------------------------------------------------

    /// compareNumbers: may answer kWahrUnsicher where missing amounts could close the gap.
    static std::int32_t vergleicheZahlen(Vergleichsoperator op, const QORRationalNumber& a, const QORRationalNumber& b);
    /// The points in time alone: kWahr or kFalsch; not-a-date-time never compares.
    static std::int32_t vergleicheDaten(Vergleichsoperator op, const QORDate& a, const QORDate& b);
    /// Only == and != apply; an empty text never compares.
    static std::int32_t vergleicheTexte(Vergleichsoperator op, const std::string& a, const std::string& b);
    /// kFalsch when a QORString operand is null or invalid, else `vergleicheTexte`.
    static std::int32_t vergleicheString(Vergleichsoperator op, const QORString& a, const std::string& b);
    static std::int32_t vergleicheString(Vergleichsoperator op, const std::string& a, const QORString& b);
    static std::int32_t vergleicheString(Vergleichsoperator op, const QORString& a, const QORString& b);
    /// Whether the whole value matches the pattern, or with kMusterPasstNicht whether it does not; kFalsch for
    /// an empty value.
    static std::int32_t passtZuMuster(Vergleichsoperator op, const QORString& wert, const std::string& muster);

    std::int32_t istWertInZahlenliste(const RtInternalIdentifier& id, const ZahlenMenge& werte) const;
    std::int32_t istWertInZahlenliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                      const ZahlenMenge& werte) const;
    std::int32_t istWertNichtInZahlenliste(const RtInternalIdentifier& id, const ZahlenMenge& werte) const;
    std::int32_t istWertNichtInZahlenliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                           const ZahlenMenge& werte) const;
    std::int32_t istWertInTextliste(const RtInternalIdentifier& id, const QORStringMenge& werte) const;
    std::int32_t istWertInTextliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                    const QORStringMenge& werte) const;
    std::int32_t istWertNichtInTextliste(const RtInternalIdentifier& id, const QORStringMenge& werte) const;
    std::int32_t istWertNichtInTextliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                         const QORStringMenge& werte) const;

    /// No, some, or some filled instance's value is (not) among the allowed texts.
    std::int32_t keinWertInListe(const IterationState& zustand, const Templates& felder, const TextMenge& werte) const;
    std::int32_t einWertInListe(const IterationState& zustand, const Templates& felder, const TextMenge& werte) const;
    std::int32_t einWertNichtInListe(const IterationState& zustand, const Templates& felder,
                                     const TextMenge& werte) const;
    /// As the list forms, the list being the values of the fields `andere`.
    std::int32_t keinWertInFeldern(const IterationState& zustand, const Templates& felder,
                                   const Templates& andere) const;
    /// kFalsch at once when `nichtAuswerten` is set.
    std::int32_t keinWertInFeldern(const IterationState& zustand, const Templates& felder, const Templates& andere,
                                   bool nichtAuswerten) const;
    std::int32_t einWertInFeldern(const IterationState& zustand, const Templates& felder,
                                  const Templates& andere) const;
    std::int32_t einWertNichtInFeldern(const IterationState& zustand, const Templates& felder,
                                       const Templates& andere) const;

    /// Whether the field's value passes (or fails) the verifier of a predefined type; kFalsch for a field
    /// without value. An unsupported type name raises std::runtime_error.
    std::int32_t istGueltigerTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                 const std::string& typName) const;
    std::int32_t istUngueltigerTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                   const std::string& typName) const;
    /// Of the first filled instances of the templates: kWahr unless the second text equals the first four
    /// bytes of the first; kFalsch with fewer than two texts.
    std::int32_t ersteVierZeichenUngleich(const IterationState& zustand, const Templates& felder) const;

    // --- Dates -----------------------------------------------------------------------------------------

    /// The run's moment (the mode's date for test), at midnight or whole.
    QORDate heute() const;
    QORDate jetzt() const;
    /// Midnight of 1 January of the data type's year.
    QORDate datumAusMetadaten() const;
    static QORRationalNumber jahr(const QORDate& d);
    static QORRationalNumber monat(const QORDate& d);
    static QORRationalNumber tag(const QORDate& d);
    static QORRationalNumber stunde(const QORDate& d);
    static QORRationalNumber minute(const QORDate& d);
    static QORRationalNumber sekunde(const QORDate& d);
    /// 1 to 4, or 0 (with the month's flags) when the date has no month.
    static QORRationalNumber quartal(const QORDate& d);
    static QORDate addiereJahre(const QORDate& d, const QORRationalNumber& n);
    static QORDate addiereMonate(const QORDate& d, const QORRationalNumber& n);
    static QORDate addiereTage(const QORDate& d, const QORRationalNumber& n);
    static QORDate addiereStunden(const QORDate& d, const QORRationalNumber& n);
    static QORDate addiereMinuten(const QORDate& d, const QORRationalNumber& n);
    static QORDate addiereSekunden(const QORDate& d, const QORRationalNumber& n);
    /// b − a in whole units.
    static QORRationalNumber differenzJahre(const QORDate& a, const QORDate& b);
    static QORRationalNumber differenzMonate(const QORDate& a, const QORDate& b);
    static QORRationalNumber differenzTage(const QORDate& a, const QORDate& b);
    static QORRationalNumber differenzStunden(const QORDate& a, const QORDate& b);
    static QORRationalNumber differenzMinuten(const QORDate& a, const QORDate& b);
    static QORRationalNumber differenzSekunden(const QORDate& a, const QORDate& b);
    /// The day at midnight; not-a-date-time when a part is 0, negative, too large or the calendar lacks the
    /// day. Null when an operand may be larger or smaller, invalid when one is from an invalid input.
    static QORDate datum(const QORRationalNumber& tag, const QORRationalNumber& monat, const QORRationalNumber& jahr);
    static QORDate datumMitJahrhundert(const QORRationalNumber& tag, const QORRationalNumber& monat,
                                       const QORRationalNumber& jahrhundert, const QORRationalNumber& jahr);
    /// 1 January 1970 at that time of day.
    static QORDate zeit(const QORRationalNumber& stunde, const QORRationalNumber& minute,
                        const QORRationalNumber& sekunde);
    static QORDate datumMitZeit(const QORDate& datum, const QORDate& zeit);
    static QORDate datumAnteil(const QORDate& d);
    static QORDate zeitAnteil(const QORDate& d);
    /// A date is there: kWahr, else kFalsch.
    static std::int32_t hatDatum(const QORDate& d);
    /// No date: kWahrUnsicher for a missing value, kWahr for a text that did not convert, kFalsch otherwise.
    static std::int32_t hatKeinDatum(const QORDate& d);

    // --- Tables, uniqueness and date ranges ------------------------------------------------------------

    /// Two filled instances share a value.
    std::int32_t pruefeEindeutig(const IterationState& zustand, const Templates& felder) const;
    /// The state's row equals another row of the table. All rows are compared on the first call of a rule
    /// (while `berechnet` is clear) and the verdicts kept in the caller's two sets.
    std::int32_t zeilenDoppelt(const IterationState& zustand, const Templates& zeile, const Indices& ebenen,
                               std::set<Indices>& doppelt, std::set<Indices>& unsicher, bool& berechnet,
                               std::int32_t ebene) const;
    /// The state's line holds a value while the line before it is empty.
    std::int32_t zeilenNichtAufsteigend(const IterationState& zustand, const Templates& felder) const;
    /// The filled instances occupy exactly the positions 1 to n at their second index.
    std::int32_t sindIndizesLueckenlos(const IterationState& zustand, const Templates& felder) const;
    /// The form's running numbers with that number, or its USB numbers, have a gap.
    std::int32_t hatLueckenLaufendeNummern(const std::string& formular, std::int32_t nummer) const;
    std::int32_t hatLueckenUsb(const std::string& formular) const;
    /// Date ranges of filled instances overlap one another, or the range of one field.
    std::int32_t ueberschneidenSichBereiche(const IterationState& zustand, const Templates& felder) const;
    std::int32_t ueberschneidetBereich(const IterationState& zustand, const RtIdentifierTemplate& t,
                                       const Templates& felder) const;

    // --- Narrowing -------------------------------------------------------------------------------------

    /// Lowers the variable's bounds to the extent of the data: in mask mode the levels that the index mask
    /// selects, in context mode every level. True when a bound was lowered.
    bool pruefeIndexpfad(IterationVariable& variable, bool maskenModus) const;

protected:
    const IMetaDataValidierung& meta() const noexcept { return *metaDaten_; }
    const ValidierungsModus& modus() const noexcept { return *modus_; }
    IErgebnis& ergebnis() const noexcept { return *ergebnis_; }
    void setIndexMaske(const IndexMask& maske);
    /// A partial validation restricts the rules.
    bool istMaskeAktiv() const;

private:
    // The presence tests that answer for the built-ins above; a field test and its group twin share one.
    std::int32_t pruefeAlleVorhanden(const IterationState& zustand, const Templates& felder) const;
    std::int32_t pruefeAlleLeer(const IterationState& zustand, const Templates& felder) const;
    std::int32_t pruefeEinesVorhanden(const IterationState& zustand, const Templates& felder) const;
    std::int32_t pruefeEinesLeer(const IterationState& zustand, const Templates& felder) const;
    std::int32_t pruefeUneinheitlicheBelegung(const IterationState& zustand, const Templates& felder) const;
    /// The count behind `anzahl`.
    QORRationalNumber zaehleVorhandene(const IterationState& zustand, const Templates& felder) const;

    // Shared steps of the walks.
    bool istEinzeln(const RtIdentifierTemplate& t) const;
    QORDate bereichsDatum(const RtInternalIdentifier& id, bool ende) const;
    /// The values of the filled instances; false when an instance is not evaluable or the index mask does not
    /// admit the field. `unsicher` tells that instances were left out or empty.
    bool sammleWerte(const IterationState& zustand, const Templates& felder, TextMenge& werte, bool& unsicher) const;
    /// The values of the filled instances; answers whether a template carries a filter.
    bool sammleWerteEinfach(const IterationState& zustand, const Templates& felder, TextMenge& werte) const;
    ZahlenMenge werteListe(const TextMenge& texte, bool zahlenfeld) const;
    bool istZahlenliste(const Templates& felder) const;
    bool istInListe(const RtInternalIdentifier& id, bool zahlenfeld, const ZahlenMenge& zahlen,
                    const TextMenge& texte) const;
    std::int32_t keinWertIn(const IterationState& zustand, const Templates& felder, const ZahlenMenge& zahlen,
                            const TextMenge& texte, bool zahlenfeld) const;
    std::int32_t einWertIn(const IterationState& zustand, const Templates& felder, const ZahlenMenge& zahlen,
                           const TextMenge& texte, bool zahlenfeld) const;
    std::int32_t einWertNichtIn(const IterationState& zustand, const Templates& felder, const ZahlenMenge& zahlen,
                                const TextMenge& texte, bool zahlenfeld) const;
    /// Whether a partial validation lets the built-ins collect over every number of the variable's field.
    bool istZugelassen(const IterationVariable& variable) const;
    /// Whether the field's value passes the predefined type's verifier; nothing for a field without value.
    std::optional<bool> pruefeTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                  const std::string& typName) const;
    /// Narrows the levels that the index mask selects, a relative variable's last level aside.
    bool narrowMaskiert(IterationVariable& variable) const;
    /// The date range of a date-range field's instance; raises when an end is no date.
    DatumBereich bereichVon(const RtInternalIdentifier& id) const;

    const IMetaDataValidierung* metaDaten_;
    IErgebnis* ergebnis_;
    const ValidationLogger* logger_;
    const ValidierungsModus* modus_;
    CheckContext* kontext_;
    IndexMask indexMaske_;
    boost::posix_time::ptime testDatum_;
};

}  // namespace vindelrules_39_0
