/*
 * Supplies the current date, takes dates apart, shifts and compares them, and builds them from
 * numbers. Reading parts, adding and taking differences are thin wrappers that pass a unit to
 * datePart(), dateAdd() and dateDifference(). The building functions turn their numeric operands
 * into whole numbers, let erzeugeDatum() or erzeugeZeit() form the value, and otherwise keep
 * not-a-date-time. Value and flags travel separately: an operand that may be larger or smaller
 * makes the result null, and an invalid one makes it invalid.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/dates/DatumArithmetik.h"
#include "vindelrules/core/dates/Kalender.h"
#include "vindelrules/model/IMetaDataValidierung.h"

// The date and time built-ins. Dates come in as QORDate with their flags; a part that is not a real number
// (an operand whose held value is invalid) gives not-a-date-time instead of raising.
namespace vindelrules_39_0 {

namespace {

using boost::posix_time::ptime;

ptime keinDatum() {
    return ptime(boost::posix_time::not_a_date_time);
}

// One open direction is enough: the building functions then treat the operand as not known and
// mark their result as null.
bool istUnsicher(const QORRationalNumber& n) {
    return n.mayBeLarger() || n.mayBeSmaller();
}

/// The value truncated toward zero; nothing for an invalid held value.
bool ganzzahl(const QORRationalNumber& n, std::int64_t& wert) {
    // Checked before the conversion, so toLong() is never asked for a number that does not exist.
    // On false, wert keeps what the caller put there.
    if (n.isInvalid()) return false;
    wert = n.toLong();
    return true;
}

}  // namespace

// Today is the day of testDatum_ at midnight, while jetzt() keeps its time of day. Both read the
// same member, so they agree on the day within a run as long as it is not changed.
QORDate RuntimeController::heute() const {
    return QORDate(ptime(testDatum_.date()));
}

QORDate RuntimeController::jetzt() const {
    return QORDate(testDatum_);
}

QORDate RuntimeController::datumAusMetadaten() const {
    return QORDate(meta().getVZFuerDatumsErgaenzung());
}

QORRationalNumber RuntimeController::jahr(const QORDate& d) {
    return datePart(d, Zeiteinheit::kJahr);
}
QORRationalNumber RuntimeController::monat(const QORDate& d) {
    return datePart(d, Zeiteinheit::kMonat);
}
QORRationalNumber RuntimeController::tag(const QORDate& d) {
    return datePart(d, Zeiteinheit::kTag);
}
QORRationalNumber RuntimeController::stunde(const QORDate& d) {
    return datePart(d, Zeiteinheit::kStunde);
}
QORRationalNumber RuntimeController::minute(const QORDate& d) {
    return datePart(d, Zeiteinheit::kMinute);
}
QORRationalNumber RuntimeController::sekunde(const QORDate& d) {
    return datePart(d, Zeiteinheit::kSekunde);
}

// Derived from the month, whose flags are handed on, so an uncertain month gives an equally
// uncertain quarter.
QORRationalNumber RuntimeController::quartal(const QORDate& d) {
    const QORRationalNumber m = monat(d);
    std::int64_t n = 0;
    // An unreadable month is treated like month 0 and gives quarter 0.
    if (!ganzzahl(m, n)) n = 0;
    // Integer division groups the months in threes: 3 gives 2 / 3 + 1 = 1, 4 gives 3 / 3 + 1 = 2
    // and 12 gives 11 / 3 + 1 = 4. Month 0 needs its own case, because -1 / 3 truncates to 0 and
    // would yield quarter 1.
    const std::int32_t q = n == 0 ? 0 : static_cast<std::int32_t>((n - 1) / 3 + 1);
    return QORRationalNumber(q, m.isFromInvalid(), m.mayBeLarger(), m.mayBeSmaller());
}

QORDate RuntimeController::addiereJahre(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kJahr);
}
QORDate RuntimeController::addiereMonate(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kMonat);
}
QORDate RuntimeController::addiereTage(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kTag);
}
QORDate RuntimeController::addiereStunden(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kStunde);
}
QORDate RuntimeController::addiereMinuten(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kMinute);
}
QORDate RuntimeController::addiereSekunden(const QORDate& d, const QORRationalNumber& n) {
    return dateAdd(d, n, Zeiteinheit::kSekunde);
}

QORRationalNumber RuntimeController::differenzJahre(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kJahr);
}
QORRationalNumber RuntimeController::differenzMonate(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kMonat);
}
QORRationalNumber RuntimeController::differenzTage(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kTag);
}
QORRationalNumber RuntimeController::differenzStunden(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kStunde);
}
QORRationalNumber RuntimeController::differenzMinuten(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kMinute);
}
QORRationalNumber RuntimeController::differenzSekunden(const QORDate& a, const QORDate& b) {
    return dateDifference(a, b, Zeiteinheit::kSekunde);
}

// Builds a date from day, month and year. A part of 0 yields no date but raises no flag by itself,
// so an exact 0 ends as not-a-date-time that is neither null nor invalid. The flags do not stop
// the value from being built: an uncertain but nonzero part still gives a date, marked as null.
QORDate RuntimeController::datum(const QORRationalNumber& tag, const QORRationalNumber& monat,
                                 const QORRationalNumber& jahr) {
    const bool istNull = istUnsicher(tag) || istUnsicher(monat) || istUnsicher(jahr);
    const bool ungueltig = tag.isFromInvalid() || monat.isFromInvalid() || jahr.isFromInvalid();
    std::int64_t t = 0;
    std::int64_t m = 0;
    std::int64_t j = 0;
    ptime wert = keinDatum();
    // erzeugeDatum checks the full 64-bit parts, so a part beyond the calendar never wraps into it.
    if (ganzzahl(tag, t) && ganzzahl(monat, m) && ganzzahl(jahr, j) && t != 0 && m != 0 && j != 0) {
        wert = erzeugeDatum(t, m, j);
    }
    return QORDate(wert, istNull, ungueltig || tag.isInvalid() || monat.isInvalid() || jahr.isInvalid());
}

// Like datum(), but the year comes in two parts. Here 0 is a legal year within the century, while
// a century of 0 gives no date.
QORDate RuntimeController::datumMitJahrhundert(const QORRationalNumber& tag, const QORRationalNumber& monat,
                                               const QORRationalNumber& jahrhundert, const QORRationalNumber& jahr) {
    const bool istNull = istUnsicher(tag) || istUnsicher(monat) || istUnsicher(jahrhundert) || istUnsicher(jahr);
    const bool ungueltig = tag.isFromInvalid() || monat.isFromInvalid() || jahrhundert.isFromInvalid() ||
                           jahr.isFromInvalid() || tag.isInvalid() || monat.isInvalid() || jahrhundert.isInvalid() ||
                           jahr.isInvalid();
    std::int64_t t = 0;
    std::int64_t m = 0;
    std::int64_t c = 0;
    std::int64_t j = 0;
    ptime wert = keinDatum();
    // As 0 is allowed for jahr, the number alone cannot show that the year is unknown. Its flags
    // are therefore tested too; otherwise century 20 with an open year of 0 would pass as the year
    // 2000.
    if (ganzzahl(tag, t) && ganzzahl(monat, m) && ganzzahl(jahrhundert, c) && ganzzahl(jahr, j) && t != 0 && m != 0 &&
        c != 0 && !istUnsicher(jahr)) {
        // Beyond these bounds no year of the calendar results, and the product could overflow.
        constexpr std::int64_t kGrenze = 1'000'000;
        // Century 20 and year 24 give 20 * 100 + 24 = 2024.
        if (c > -kGrenze && c < kGrenze && j > -kGrenze && j < kGrenze) wert = erzeugeDatum(t, m, c * 100 + j);
    }
    return QORDate(wert, istNull, ungueltig);
}

// Builds a time of day. 0 is an ordinary hour, minute or second, so there is no test for zero as
// in datum(); instead the flags must be clear before a value is formed. Without that, an unknown
// part held as 0 would look like a real time.
QORDate RuntimeController::zeit(const QORRationalNumber& stunde, const QORRationalNumber& minute,
                                const QORRationalNumber& sekunde) {
    const bool istNull = istUnsicher(stunde) || istUnsicher(minute) || istUnsicher(sekunde);
    const bool ungueltig = stunde.isFromInvalid() || minute.isFromInvalid() || sekunde.isFromInvalid() ||
                           stunde.isInvalid() || minute.isInvalid() || sekunde.isInvalid();
    std::int64_t h = 0;
    std::int64_t m = 0;
    std::int64_t s = 0;
    ptime wert = keinDatum();
    if (!istNull && !ungueltig && ganzzahl(stunde, h) && ganzzahl(minute, m) && ganzzahl(sekunde, s)) {
        wert = erzeugeZeit(h, m, s);
    }
    return QORDate(wert, istNull, ungueltig);
}

// A doubt about either half applies to the whole, so the flags of both operands are joined.
QORDate RuntimeController::datumMitZeit(const QORDate& datum, const QORDate& zeit) {
    return QORDate(verbindeDatumUndZeit(datum.value(), zeit.value()), datum.isNull() || zeit.isNull(),
                   datum.isInvalid() || zeit.isInvalid());
}

QORDate RuntimeController::datumAnteil(const QORDate& d) {
    // Special values such as not-a-date-time have no calendar day to cut out, so they go back
    // unchanged with their flags.
    if (d.value().is_special()) return d;
    return QORDate(ptime(d.value().date()), d.isNull(), d.isInvalid());
}

// Reduces 13:45:30.5 to 13, 45 and 30, so fractions of a second are dropped. The result is formed
// by erzeugeZeit(), as in zeit(), which keeps times from both functions comparable.
QORDate RuntimeController::zeitAnteil(const QORDate& d) {
    if (d.value().is_special()) return d;
    const boost::posix_time::time_duration t = d.value().time_of_day();
    return QORDate(erzeugeZeit(t.hours(), t.minutes(), t.seconds()), d.isNull(), d.isInvalid());
}

// Certain only for a present value without flags; a date marked as null or invalid counts as not
// given.
std::int32_t RuntimeController::hatDatum(const QORDate& d) {
    if (d.value().is_not_a_date_time() || d.isNull() || d.isInvalid()) return TriState::kFalsch;
    return TriState::kWahr;
}

// Not the opposite of hatDatum(): for an invalid date, or a present one marked as null, both
// answer false. A missing value gives true, but only an uncertain true if the null flag says that
// it might still be supplied.
std::int32_t RuntimeController::hatKeinDatum(const QORDate& d) {
    if (!d.value().is_not_a_date_time() || d.isInvalid()) return TriState::kFalsch;
    return d.isNull() ? TriState::kWahrUnsicher : TriState::kWahr;
}

}  // namespace vindelrules_39_0
