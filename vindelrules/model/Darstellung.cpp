/*
 * Turns display information into ready-to-read members and passes date conversions on to a
 * DatumDarstellung built from the same information. The constructor does the checking, so the
 * getters merely hand out results. Each date conversion first asks whether the information has any
 * entry at all; if not, the text is returned as it came, without being parsed.
 */
#include "vindelrules/model/Darstellung.h"

#include "vindelrules/core/Exceptions.h"

namespace vindelrules_39_0 {

namespace {

/// The completion year of a view without display information; it completes nothing.
constexpr std::int32_t kOhneJahr = 2000;

}  // namespace

// With empty information each lookup yields "null", so the data type's separator is also the
// displayed one and both conversion switches are off.
Darstellung::Darstellung(char internerDezimaltrenner)
    : Darstellung(internerDezimaltrenner, DarstellungsInformation(), kOhneJahr) {}

// datum_ is built in the initializer list, so faults in the date entries are raised before the
// decimal separator is looked at.
Darstellung::Darstellung(char internerDezimaltrenner, const DarstellungsInformation& info, std::int32_t jahr)
    : info_(info), datum_(info, jahr), internerDezimaltrenner_(internerDezimaltrenner) {
    const std::string& dezimaltrenner = info.get("DezimalTrenner");
    dezimaltrennerGegeben_ = dezimaltrenner != DarstellungsInformation::NICHT_GESETZT;
    if (dezimaltrennerGegeben_ && dezimaltrenner != "." && dezimaltrenner != ",") {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + dezimaltrenner +
                                                         "' in Darstellungsinformation.");
    }
    // The check above admits just "." and ",", so front() is the whole separator and an empty text
    // has already been refused.
    dezimaltrenner_ = dezimaltrennerGegeben_ ? dezimaltrenner.front() : internerDezimaltrenner;
    wertWahr_ = info.get("WertWahr");
    wertFalsch_ = info.get("WertFalsch");
    // Exactly "j" switches a conversion on. Other texts, "J" included, leave it off without an
    // error, unlike DatumNullenOptional, which refuses unknown values.
    konvertiereSteuernummer_ = info.get("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = info.get("KonvertiereEnumerationen") == "j";
}

// One entry of any kind, even just a decimal separator, is enough to send dates through datum_
// here and in the four conversions below.
std::string Darstellung::darstellungsMuster(const std::string& muster) const {
    return mitDatumDarstellung() ? datum_.darstellungsMuster(muster) : muster;
}

std::string Darstellung::datumZuIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const {
    return mitDatumDarstellung() ? datum_.zuIntern(wert, muster, teilbekannt) : wert;
}

std::string Darstellung::datumZurDarstellung(const std::string& wert, const std::string& muster,
                                             bool teilbekannt) const {
    return mitDatumDarstellung() ? datum_.zurDarstellung(wert, muster, teilbekannt) : wert;
}

std::string Darstellung::bereichZuIntern(const std::string& wert, const std::string& muster,
                                         const std::string& formatTrenner, Jahreswechsel jahreswechsel) const {
    return mitDatumDarstellung() ? datum_.bereichZuIntern(wert, muster, formatTrenner, jahreswechsel) : wert;
}

std::string Darstellung::bereichZurDarstellung(const std::string& wert, const std::string& muster,
                                               const std::string& formatTrenner) const {
    return mitDatumDarstellung() ? datum_.bereichZurDarstellung(wert, muster, formatTrenner) : wert;
}

}  // namespace vindelrules_39_0
