/*
 * Moves dates by calendar or clock units and measures between them. The functions on QORDate first
 * settle invalid and null operands, with invalid taking precedence, and then work on plain ptime
 * values. Years and months go through the calendar, each with its own month-end handling, while
 * days and smaller units are plain seconds. Amounts are checked before the arithmetic so that
 * products and narrowing conversions stay in range, and a result outside the calendar ends in
 * bad_year.
 */
#include "vindelrules/core/dates/DatumArithmetik.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace vindelrules_39_0 {

namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

constexpr std::int64_t kErstesJahr = 1400;
constexpr std::int64_t kLetztesJahr = 9999;

// More units than the calendar spans can only leave it; checking this first keeps the arithmetic in range.
constexpr std::int64_t kKalenderSekunden = (kLetztesJahr - kErstesJahr + 1) * 366 * 86'400;

void pruefeJahr(std::int64_t jahr) {
    if (jahr < kErstesJahr || jahr > kLetztesJahr) throw greg::bad_year();
}

pt::ptime pruefeKalender(const pt::ptime& wert) {
    if (wert.is_special() || wert < pt::ptime(greg::date(kErstesJahr, 1, 1)) ||
        wert > pt::ptime(greg::date(kLetztesJahr, 12, 31), pt::hours(24) - pt::microseconds(1))) {
        throw greg::bad_year();
    }
    return wert;
}

pt::ptime addDuration(const pt::ptime& wert, std::int64_t anzahl, std::int64_t sekundenProEinheit) {
    // For days the limit is 271,952,640,000 / 86,400 = 3,147,600. Staying below it does not
    // replace pruefeKalender: one day added to 31 December 9999 passes here and fails there.
    if (anzahl > kKalenderSekunden / sekundenProEinheit || anzahl < -kKalenderSekunden / sekundenProEinheit) {
        throw greg::bad_year();
    }
    return pruefeKalender(wert + pt::seconds(anzahl * sekundenProEinheit));
}

pt::ptime addYears(const pt::ptime& wert, std::int64_t jahre) {
    // Checked in 64 bits: the date library narrows a year to 16 bits without a word.
    if (jahre > kLetztesJahr || jahre < -kLetztesJahr) throw greg::bad_year();
    pruefeJahr(wert.date().year() + jahre);
    return wert + greg::years(static_cast<int>(jahre));
}

// Completed years from a to b, for b not before a.
std::int64_t ganzeJahre(const pt::ptime& a, const pt::ptime& b) {
    // The difference of the year numbers is one too many while the anniversary is still ahead: 15
    // June 2020 to 14 June 2023 gives d = 3, but 15 June 2023 lies after b, so the result is 2.
    // The anniversary falls in b's year and thus inside the calendar.
    const std::int64_t d = b.date().year() - a.date().year();
    return b < addYears(a, d) ? d - 1 : d;
}

// Completed months from a to b, for b not before a. A step that would leave the calendar lies after b.
std::int64_t ganzeMonate(const pt::ptime& a, const pt::ptime& b) {
    // Starting from the whole years keeps the loop short. From 28 February 2023 to 28 February
    // 2024 addYears lands on the 29th, so the start is 0, and the loop still reaches 12 because
    // addMonthsClamped keeps the 28th.
    std::int64_t g = 12 * ganzeJahre(a, b);
    const auto nichtNach = [&](std::int64_t monate) {
        const std::int64_t ziel = a.date().year() * 12 + (a.date().month() - 1) + monate;
        // The year is tested first because addMonthsClamped would throw past 9999.
        return ziel / 12 <= kLetztesJahr && addMonthsClamped(a, monate) <= b;
    };
    while (nichtNach(g + 1)) ++g;
    return g;
}

QORRationalNumber zahl(std::int64_t wert) {
    return QORRationalNumber(RationalNumber(wert), false, false, false);
}

}  // namespace

QORDate dateAdd(const QORDate& datum, const QORRationalNumber& anzahl, std::int32_t zeiteinheit) {
    if (datum.isInvalid() || anzahl.isFromInvalid()) return QORDate(pt::not_a_date_time, false, true);
    const bool unsicher = datum.isNull() || anzahl.mayBeLarger() || anzahl.mayBeSmaller();
    // Without a usable date or amount exactly one flag is set: null if an operand was null or
    // uncertain, otherwise invalid.
    if (datum.value().is_not_a_date_time() || anzahl.isInvalid()) {
        return QORDate(pt::not_a_date_time, unsicher, !unsicher);
    }
    return QORDate(addUnits(datum.value(), anzahl.toLong(), zeiteinheit), unsicher, false);
}

pt::ptime addUnits(const pt::ptime& wert, std::int64_t anzahl, std::int32_t zeiteinheit) {
    // Special values return before the switch, as addYears reads the year without checking for
    // them.
    if (wert.is_special()) return wert;
    switch (zeiteinheit) {
        case Zeiteinheit::kJahr:
            return addYears(wert, anzahl);
        case Zeiteinheit::kMonat:
            return addMonthsClamped(wert, anzahl);
        case Zeiteinheit::kTag:
            return addDuration(wert, anzahl, 86'400);
        case Zeiteinheit::kStunde:
            return addDuration(wert, anzahl, 3600);
        case Zeiteinheit::kMinute:
            return addDuration(wert, anzahl, 60);
        default:
            return addDuration(wert, anzahl, 1);
    }
}

pt::ptime addMonthsClamped(const pt::ptime& wert, std::int64_t monate) {
    if (wert.is_special()) return wert;
    if (monate > 12 * kLetztesJahr || monate < -12 * kLetztesJahr) throw greg::bad_year();
    // Months are counted from year 0 with January as 0: 31 January 2023 plus one month is 24,277,
    // and dividing by 12 gives back 2023.
    const std::int64_t ziel = wert.date().year() * 12 + (wert.date().month() - 1) + monate;
    pruefeJahr(ziel >= 0 ? ziel / 12 : -1);
    // 28 February 2023 plus one month comes from the library as 31 March and takes three steps
    // back; 31 January 2023 comes as 28 February and takes none.
    pt::ptime ergebnis = wert + greg::months(static_cast<int>(monate));
    // The library moves a month's last day to the target's last day; keep the day of month instead.
    while (ergebnis.date().day() > wert.date().day()) ergebnis -= greg::days(1);
    return ergebnis;
}

QORRationalNumber datePart(const QORDate& datum, std::int32_t zeiteinheit) {
    if (datum.isInvalid()) return QORRationalNumber::vonUngueltigerEingabe();
    if (datum.isNull()) return QORRationalNumber::fehlend();
    const pt::ptime& wert = datum.value();
    if (wert.is_special()) return zahl(0);
    switch (zeiteinheit) {
        case Zeiteinheit::kJahr:
            return zahl(wert.date().year());
        case Zeiteinheit::kMonat:
            return zahl(wert.date().month());
        case Zeiteinheit::kTag:
            return zahl(wert.date().day());
        case Zeiteinheit::kStunde:
            return zahl(wert.time_of_day().hours());
        case Zeiteinheit::kMinute:
            return zahl(wert.time_of_day().minutes());
        default:
            return zahl(wert.time_of_day().seconds());
    }
}

QORRationalNumber dateDifference(const QORDate& a, const QORDate& b, std::int32_t zeiteinheit) {
    if (a.isInvalid() || b.isInvalid()) return QORRationalNumber::vonUngueltigerEingabe();
    if (a.isNull() || b.isNull()) return QORRationalNumber::fehlend();
    const pt::ptime& von = a.value();
    const pt::ptime& bis = b.value();
    if (!beideGueltig(von, bis)) return zahl(0);
    switch (zeiteinheit) {
        case Zeiteinheit::kJahr:
            // ganzeJahre and ganzeMonate need the earlier date first, so a reversed pair is
            // swapped and the count negated.
            return zahl(bis < von ? -ganzeJahre(bis, von) : ganzeJahre(von, bis));
        case Zeiteinheit::kMonat:
            return zahl(bis < von ? -ganzeMonate(bis, von) : ganzeMonate(von, bis));
        default:
            break;
    }
    const std::int64_t sekunden = (bis - von).total_seconds();
    switch (zeiteinheit) {
        case Zeiteinheit::kTag:
            // Integer division truncates toward zero, so 47 hours are 1 day and -47 hours are -1.
            return zahl(sekunden / 3600 / 24);
        case Zeiteinheit::kStunde:
            return zahl(sekunden / 3600);
        case Zeiteinheit::kMinute:
            return zahl(sekunden / 60);
        default:
            return zahl(sekunden);
    }
}

bool beideGueltig(const pt::ptime& a, const pt::ptime& b) {
    return !a.is_special() && !b.is_special();
}

}  // namespace vindelrules_39_0
