/*
 * Turns the stored text of a field into a string, number, date or length, and cuts parts out of
 * it. The identifier overload of getString is the root: the other field reads call it directly or
 * through one another, so null and invalid travel on from there. An overload taking an iteration
 * state and a template first resolves the two to one identifier and then calls its identifier
 * twin. Date reads also consult the field's format definition or a pattern given by the caller.
 * Rounding works on a finished number or reads the field through getZahl first.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <exception>
#include <stdexcept>

#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/dates/DatumBereichText.h"
#include "vindelrules/core/dates/DatumOption.h"
#include "vindelrules/core/dates/DatumText.h"
#include "vindelrules/core/dates/TeilbekanntesDatum.h"
#include "vindelrules/core/templates/Instantiation.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/formats/FormatDefinitionDatum.h"

// The typed reads: a field value as text, number, date or length, parts of it, and rounding.
namespace vindelrules_39_0 {

namespace {

using boost::posix_time::ptime;

// Boost's special value stands for "no date", so no calendar day has to be reserved for it.
// Whether the cause was a null or an invalid field is told only by the flags passed beside it.
ptime keinDatum() {
    return ptime(boost::posix_time::not_a_date_time);
}

// An empty text passes, since it holds no offending character; teilZahl therefore asks for
// emptiness first. A sign, blank or separator fails: "012" passes, "-1" does not.
bool nurZiffern(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

/// The one instance that a typed read names. A repeatable template is a fault of the rule: it leaves as a
/// std::runtime_error, which the rule reports as its evaluation error before the next rule runs.
TemplateInstance einzigeInstanz(const RtIdentifierTemplate& t, const IterationState& zustand) {
    try {
        return TemplateInstance(t, zustand);
    } catch (const std::invalid_argument& e) {
        // std::invalid_argument is a logic_error, so a handler for std::runtime_error would miss
        // it without this translation.
        throw std::runtime_error(e.what());
    }
}

}  // namespace

// Applicability is asked before the value, so a field that may not be read comes out as invalid
// and only an applicable one without text as null.
QORString RuntimeController::getString(const RtInternalIdentifier& id) const {
    if (!istAnwendbar(id, false)) return QORString::ungueltig();
    std::string text = kontext_->getWert(id);
    if (text.empty()) return QORString::nullWert();
    return QORString(std::move(text));
}

QORString RuntimeController::getString(const IterationState& zustand, const RtIdentifierTemplate& t) const {
    return getString(einzigeInstanz(t, zustand));
}

// The whole QORString is handed over, not just its text, so that its null and invalid states reach
// the number together with the field's own format.
QORRationalNumber RuntimeController::getZahl(const RtInternalIdentifier& id) const {
    return QORRationalNumber(getString(id), meta().getFormatDefinition(id.getName()));
}

QORRationalNumber RuntimeController::getZahl(const IterationState& zustand, const RtIdentifierTemplate& t) const {
    return getZahl(einzigeInstanz(t, zustand));
}

QORDate RuntimeController::getDatum(const RtInternalIdentifier& id) const {
    const QORString s = getString(id);
    if (s.isNull() || s.isInvalid()) return QORDate(keinDatum(), s.isNull(), s.isInvalid());
    // The cast yields nullptr both for a field without a definition and for one whose format is
    // not a date; either way the result is a date without value and without flags.
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta().getFormatDefinition(id.getName()));
    if (format == nullptr) return QORDate(keinDatum());
    DatumText text(s.text(), format->getDatumsformat());
    try {
        // Works on text itself, so it has to run before the conversion below.
        if (format->istTeilbekannt()) TeilbekanntesDatum::ersetzeFuerBereich(text, DatumOption::BEGINN);
    } catch (const std::exception&) {
        // A partially known date whose known parts do not read is a text that does not convert.
        return QORDate(keinDatum());
    }
    return QORDate(text.toDatumOderUngueltig(meta().getVZJahr()));
}

QORDate RuntimeController::getDatum(const IterationState& zustand, const RtIdentifierTemplate& t) const {
    return getDatum(einzigeInstanz(t, zustand));
}

QORRationalNumber RuntimeController::getLaenge(const RtInternalIdentifier& id) const {
    const QORString s = getString(id);
    // Counts characters, not bytes: "Müller" gives 6 although it takes 7 bytes in UTF-8. The flags
    // go in as invalid, then null, the reverse of the order that QORString and QORDate take.
    return QORRationalNumber(static_cast<std::int32_t>(utf8Length(s.text())), s.isInvalid(), s.isNull(), false);
}

QORRationalNumber RuntimeController::getLaenge(const IterationState& zustand, const RtIdentifierTemplate& t) const {
    return getLaenge(einzigeInstanz(t, zustand));
}

// Cuts the characters from von up to but not including bis, counted from 0: "Müller" with 1 and 3
// gives "ül". A range that does not fit gives an empty text, while the null and invalid flags stay
// those of the field.
QORString RuntimeController::teilString(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const {
    const QORString s = getString(id);
    std::string teil;
    // von >= 0 and von <= bis together keep bis and the difference from going negative, which the
    // casts to std::size_t rely on.
    if (!s.isEmpty() && von >= 0 && von <= bis && utf8Length(s.text()) >= static_cast<std::size_t>(bis)) {
        teil = utf8Substring(s.text(), static_cast<std::size_t>(von), static_cast<std::size_t>(bis - von));
    }
    return QORString(std::move(teil), s.isNull(), s.isInvalid());
}

QORRationalNumber RuntimeController::teilZahl(const RtInternalIdentifier& id, std::int32_t von,
                                              std::int32_t bis) const {
    const QORString t = teilString(id, von, bis);
    // A part that is empty or holds anything but digits counts as 0: of "A12", 1 to 3 gives 12 and
    // 0 to 2 gives 0.
    const RationalNumber wert =
        !t.isEmpty() && nurZiffern(t.text()) ? QORRationalNumber(t.text()).getRationalNumber() : RationalNumber(0);
    return QORRationalNumber(wert, t.isInvalid(), t.isNull(), false);
}

QORDate RuntimeController::getDatumMitMuster(const RtInternalIdentifier& id, const DatumOption& option,
                                             const std::string& muster) const {
    const QORString s = getString(id);
    if (s.isNull() || s.isInvalid()) return QORDate(keinDatum(), s.isNull(), s.isInvalid());
    DatumText text(s.text(), muster);
    // An unknown year makes the result invalid rather than null, and is caught before the other
    // parts are filled in according to option.
    if (TeilbekanntesDatum::istJahrUnbekannt(text)) return QORDate(keinDatum(), false, true);
    TeilbekanntesDatum::ersetzeFuerBereich(text, option);
    return QORDate(text.toDatum());
}

// Shared by vonDatum and bisDatum. The text is split into both ends each time, and ende picks
// which one is resolved, the start with BEGINN and the end with ENDE.
QORDate RuntimeController::bereichsDatum(const RtInternalIdentifier& id, bool ende) const {
    const QORString s = getString(id);
    if (s.isEmpty()) return QORDate(keinDatum(), s.isNull(), s.isInvalid());
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(meta().getFormatDefinition(id.getName()));
    if (format == nullptr) return QORDate(keinDatum());
    const auto [trenner, jahreswechsel] = format->getBereichsdaten();
    const std::int32_t jahr = meta().getVZJahr();
    const auto [beginn, schluss] =
        parseDatumBereich(s.text(), trenner, format->getBereichsformat(), false, jahr, jahreswechsel);
    return QORDate(ende ? schluss.toDatumFuerBereich(jahr, DatumOption::ENDE)
                        : beginn.toDatumFuerBereich(jahr, DatumOption::BEGINN));
}

QORDate RuntimeController::vonDatum(const RtInternalIdentifier& id) const {
    return bereichsDatum(id, false);
}

QORDate RuntimeController::bisDatum(const RtInternalIdentifier& id) const {
    return bereichsDatum(id, true);
}

QORDate RuntimeController::datumAusText(const std::string& text, const std::string& muster) const {
    if (text.empty()) return QORDate(keinDatum());
    return QORDate(DatumText(text, muster).toDatumOderUngueltig(meta().getVZJahr()));
}

// The running number is the first index: indices 3, 1, 7 give 3. The emptiness test must come
// before front(), which needs at least one element.
QORRationalNumber RuntimeController::getLaufendeNummer(const RtInternalIdentifier& id) const {
    if (!istAnwendbar(id, false) || !kontext_->hasValue(id) || id.getIndices().empty()) {
        return QORRationalNumber::vonUngueltigerEingabe();
    }
    return QORRationalNumber(id.getIndices().front(), false, false, false);
}

QORRationalNumber RuntimeController::abrunden(const QORRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.abrunden(kommastellen);
}
QORRationalNumber RuntimeController::aufrunden(const QORRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.aufrunden(kommastellen);
}
QORRationalNumber RuntimeController::runde(const QORRationalNumber& zahl, std::int32_t kommastellen) {
    return zahl.runde(kommastellen);
}
QORRationalNumber RuntimeController::betrag(const QORRationalNumber& zahl) {
    return zahl.abs();
}

// The overloads on an identifier read the field with getZahl and leave null or invalid input to
// the number's own rounding.
QORRationalNumber RuntimeController::abrunden(const RtInternalIdentifier& id, std::int32_t kommastellen) const {
    return getZahl(id).abrunden(kommastellen);
}
QORRationalNumber RuntimeController::aufrunden(const RtInternalIdentifier& id, std::int32_t kommastellen) const {
    return getZahl(id).aufrunden(kommastellen);
}
QORRationalNumber RuntimeController::runde(const RtInternalIdentifier& id, std::int32_t kommastellen) const {
    return getZahl(id).runde(kommastellen);
}
QORRationalNumber RuntimeController::betrag(const RtInternalIdentifier& id) const {
    return getZahl(id).abs();
}

}  // namespace vindelrules_39_0
