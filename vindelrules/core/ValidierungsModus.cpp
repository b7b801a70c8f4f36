/*
 * Maps the numeric codes of a mode to their names and keeps the moment that rules take as now at
 * whole seconds, whether the clock or the caller supplies it.
 */
#include "vindelrules/core/ValidierungsModus.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Indexed by the header's constants, so the order here has to follow their values.
constexpr std::string_view kPruefungsarten[] = {"nurFormalOhnePflichtFeldPruefung",
                                                "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"};
constexpr std::string_view kRegelarten[] = {"FEHLER", "HINWEIS", "ALLE"};

template <std::size_t N>
std::string_view nameIn(const std::string_view (&namen)[N], std::int32_t wert) {
    // The mode keeps any number, so the range is tested before the access: 2 gives the third name,
    // -1 or 3 an empty view.
    return wert >= 0 && static_cast<std::size_t>(wert) < N ? namen[wert] : std::string_view();
}

}  // namespace

ValidierungsModus::ValidierungsModus() : aktuellesDatumFuerTest_(boost::posix_time::second_clock::local_time()) {}

std::string_view ValidierungsModus::pruefungsartName(std::int32_t pruefungsart) {
    return nameIn(kPruefungsarten, pruefungsart);
}

std::string_view ValidierungsModus::regelartName(std::int32_t regelart) {
    return nameIn(kRegelarten, regelart);
}

void ValidierungsModus::setAktuellesDatumFuerTest(const boost::posix_time::ptime& jetzt) {
    // Also true for the infinities, which have no calendar date either.
    if (jetzt.is_special()) {
        throw std::invalid_argument("Ungueltiges aktuelles Datum fuer die Pruefung");
    }
    // Rebuilding the time drops the fraction: 10:15:30.75 becomes 10:15:30.
    const auto tag = jetzt.time_of_day();
    aktuellesDatumFuerTest_ = boost::posix_time::ptime(
        jetzt.date(), boost::posix_time::time_duration(tag.hours(), tag.minutes(), tag.seconds()));
}

}  // namespace vindelrules_39_0
