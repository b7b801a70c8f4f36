/*
 * Completes a date text and its pattern together and reads the pair through DatumParser. The year
 * is appended, while month and day are put in front. The readings that tolerate incomplete texts
 * work on a copy, add the year first and turn exceptions into not-a-date-time.
 */
#include "vindelrules/core/dates/DatumText.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>

#include "vindelrules/core/dates/DatumMuster.h"
#include "vindelrules/core/dates/DatumOption.h"
#include "vindelrules/core/dates/DatumParser.h"
#include "vindelrules/core/text/Strings.h"

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;

void DatumText::ergaenzeJahr(std::int32_t jahr) {
    if (muster_.find('y') != std::string::npos || muster_.find('H') != std::string::npos) return;
    const std::string separator = dateFormatLetters(muster_);
    // dd.MM. already ends with its separator and gets yyyy alone, so 31.12. with 2000 becomes
    // 31.12.2000 without a doubled dot.
    if (!endsWith(muster_, separator)) {
        muster_ += separator;
        text_ += separator;
    }
    muster_ += "yyyy";
    text_ += std::to_string(jahr);
}

void DatumText::gleicheTrennerAn() {
    const std::string separator = dateFormatLetters(muster_);
    if (endsWith(text_, separator) && !endsWith(muster_, separator)) muster_ += separator;
    if (endsWith(muster_, separator) && !endsWith(text_, separator)) text_ += separator;
}

void DatumText::vervollstaendige(const std::string& muster, bool angleichen, std::int32_t jahr) {
    if (angleichen) gleicheTrennerAn();
    if (fehltJahr(muster)) ergaenzeJahr(jahr);
}

void DatumText::ergaenzeTagUndMonat(const DatumOption& option) {
    if (muster_.find('H') != std::string::npos) return;
    const std::string separator = dateFormatLetters(muster_);
    // The month comes before the day: the day's pattern has to stand in front of it, and for ENDE
    // the last day depends on it.
    if (muster_.find('M') == std::string::npos) {
        muster_ = "MM" + separator + muster_;
        text_ = option.monatText() + separator + text_;
    }
    if (muster_.find('d') == std::string::npos) {
        const std::string pattern = "dd" + separator + muster_;
        // For ENDE a temporary date on day 01 is read to find the month's length: 02.2021 is read
        // as 01.02.2021 and gives 28. The members change after this, so a raise here leaves no
        // half-added day behind.
        const std::string day =
            option == DatumOption::BEGINN ? "01" : DatumText("01" + separator + text_, pattern).letzterTagText();
        muster_ = pattern;
        text_ = day + separator + text_;
    }
}

bool DatumText::istGueltig() const {
    return !DatumParser::leseTeile(*this).empty();
}

pt::ptime DatumText::toDatum() const {
    const datumPartsList teile = DatumParser::leseTeile(*this);
    if (teile.empty()) throw std::runtime_error(std::string(DatumParser::kKeineTeile));
    return DatumParser::toDate(teile);
}

pt::ptime DatumText::toDatumOderUngueltig(std::int32_t jahr) const {
    try {
        DatumText completed(*this);
        completed.ergaenzeJahr(jahr);
        return completed.toDatum();
    } catch (const std::exception&) {
        return pt::not_a_date_time;
    }
}

pt::ptime DatumText::toDatumFuerBereich(std::int32_t jahr, const DatumOption& option) const {
    try {
        DatumText completed(*this);
        // The year must be in place before the last day is sought: 02 with MM and 2024 gives 29
        // February for ENDE, while the default year 1970 would give 28.
        completed.ergaenzeJahr(jahr);
        completed.ergaenzeTagUndMonat(option);
        return completed.toDatum();
    } catch (const std::exception&) {
        return pt::not_a_date_time;
    }
}

std::string DatumText::letzterTagText() const {
    return std::to_string(toDatum().date().end_of_month().day());
}

}  // namespace vindelrules_39_0
