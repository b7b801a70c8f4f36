/*
 * Compares two numbers, dates or texts under an operator, or matches a text against a pattern, and
 * answers as a TriState. The number comparison returns its result unchanged, while the others
 * produce a bool that becomes kWahr or kFalsch and so are never uncertain. The QORString overloads
 * sort out missing values and then share vergleicheTexte.
 */
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/pattern/PatternCache.h"
#include "vindelrules/core/pattern/PatternMatcher.h"
#include "vindelrules/core/values/Vergleiche.h"

// Comparisons of two values and the pattern test. They read nothing of the run.
namespace vindelrules_39_0 {

namespace {

std::int32_t alsTriState(bool wahr) {
    return wahr ? TriState::kWahr : TriState::kFalsch;
}

// A null or invalid operand makes the comparison kFalsch whatever the operator is, so a test for
// inequality does not hold against a missing value either.
bool istLeer(const QORString& s) {
    return s.isNull() || s.isInvalid();
}

}  // namespace

std::int32_t RuntimeController::vergleicheZahlen(Vergleichsoperator op, const QORRationalNumber& a,
                                                 const QORRationalNumber& b) {
    return compareNumbers(op, a, b);
}

std::int32_t RuntimeController::vergleicheDaten(Vergleichsoperator op, const QORDate& a, const QORDate& b) {
    return alsTriState(compareDates(op, a.value(), b.value()));
}

std::int32_t RuntimeController::vergleicheTexte(Vergleichsoperator op, const std::string& a, const std::string& b) {
    return alsTriState(compareStrings(op, a, b));
}

std::int32_t RuntimeController::vergleicheString(Vergleichsoperator op, const QORString& a, const std::string& b) {
    if (istLeer(a)) return TriState::kFalsch;
    return vergleicheTexte(op, a.text(), b);
}

std::int32_t RuntimeController::vergleicheString(Vergleichsoperator op, const std::string& a, const QORString& b) {
    if (istLeer(b)) return TriState::kFalsch;
    return vergleicheTexte(op, a, b.text());
}

std::int32_t RuntimeController::vergleicheString(Vergleichsoperator op, const QORString& a, const QORString& b) {
    if (istLeer(a) || istLeer(b)) return TriState::kFalsch;
    return vergleicheTexte(op, a.text(), b.text());
}

std::int32_t RuntimeController::passtZuMuster(Vergleichsoperator op, const QORString& wert, const std::string& muster) {
    // Comes before the operator is looked at, so an empty value fails the negated test as well.
    if (wert.isEmpty()) return TriState::kFalsch;
    PatternMatcher matcher(getCachedPattern(muster), wert.text());
    const bool passt = matcher.matches();
    // Only kMusterPasstNicht inverts the match; with another operator the result is the match
    // itself.
    return alsTriState(op.getCode() == kMusterPasstNicht ? !passt : passt);
}

}  // namespace vindelrules_39_0
