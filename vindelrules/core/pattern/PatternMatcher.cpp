/*
 * Runs a compiled pattern over one subject and keeps the position of the last match. The PCRE2
 * blocks come from a room inside the matcher as long as they fit, and from the heap otherwise.
 * `find` continues behind the previous match, `matches` starts over at the beginning, and `group`
 * reads the offsets that the last successful `find` left in the match data.
 */
#include "vindelrules/core/pattern/PatternMatcher.h"

#include <cstdlib>
#include <functional>
#include <new>

#include "vindelrules/core/pattern/Pcre2.h"

namespace vindelrules_39_0 {

namespace {

using detail::MatcherSpeicher;

// The function objects order pointers into unrelated blocks too, which the built-in operators do
// not guarantee; a heap block is such a case.
bool liegtIn(const MatcherSpeicher& speicher, const void* block) {
    const auto* byte = static_cast<const std::byte*>(block);
    return std::greater_equal<const std::byte*>()(byte, speicher.bytes) &&
           std::less<const std::byte*>()(byte, speicher.bytes + MatcherSpeicher::kGroesse);
}

void* nimm(PCRE2_SIZE groesse, void* daten) {
    auto& speicher = *static_cast<MatcherSpeicher*>(daten);
    constexpr std::size_t kAusrichtung = alignof(std::max_align_t);
    // Rounds the used size up to the alignment: with 100 bytes used and an alignment of 16 the
    // block starts at 112.
    const std::size_t anfang = (speicher.belegt + kAusrichtung - 1) / kAusrichtung * kAusrichtung;
    // The first test keeps the unsigned subtraction in the second from wrapping around.
    if (anfang <= MatcherSpeicher::kGroesse && groesse <= MatcherSpeicher::kGroesse - anfang) {
        speicher.belegt = anfang + groesse;
        return speicher.bytes + anfang;
    }
    return std::malloc(groesse);
}

// A block of the room is given back with the matcher as a whole.
void gibZurueck(void* block, void* daten) {
    if (!liegtIn(*static_cast<const MatcherSpeicher*>(daten), block)) std::free(block);
}

}  // namespace

PatternMatcher::PatternMatcher(const Pattern& pattern, const std::string& subject, std::uint32_t matchLimit)
    : pattern_(pattern), subject_(subject) {
    if (pattern_.isReleased()) return;
    generalContext_ = pcre2_general_context_create(nimm, gibZurueck, &speicher_);
    if (generalContext_ != nullptr) {
        matchData_ = pcre2_match_data_create_from_pattern(pattern_.code(), generalContext_);
        matchContext_ = pcre2_match_context_create(generalContext_);
    }
    if (generalContext_ == nullptr || matchData_ == nullptr || matchContext_ == nullptr) {
        // The destructor does not run when the constructor throws, so the parts already created
        // are freed here; the PCRE2 functions accept null for the others.
        pcre2_match_data_free(matchData_);
        pcre2_match_context_free(matchContext_);
        pcre2_general_context_free(generalContext_);
        throw std::bad_alloc();
    }
    pcre2_set_match_limit(matchContext_, matchLimit);
}

PatternMatcher::~PatternMatcher() {
    pcre2_match_data_free(matchData_);
    pcre2_match_context_free(matchContext_);
    pcre2_general_context_free(generalContext_);
}

bool PatternMatcher::find() {
    matched_ = false;
    // A released pattern matches nothing.
    if (matchData_ == nullptr) return false;
    // After an empty match the search moves on by one byte, or it would find the same empty match
    // forever. With [0-9]* on "12" the first call matches 0 to 2, the second matches empty at 2,
    // and the third would start at 3 and answers false.
    const std::size_t start = nextOffset_ + (lastMatchEmpty_ ? 1 : 0);
    if (start > subject_.size()) return false;

    // Every negative answer is no match: no match proper, an exceeded limit, a subject that is not UTF-8.
    const int rc = pcre2_match(pattern_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(), start,
                               0, matchData_, matchContext_);
    if (rc < 0) return false;

    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData_);
    matched_ = true;
    matchStart_ = offsets[0];
    matchEnd_ = offsets[1];
    lastMatchEmpty_ = matchStart_ == matchEnd_;
    nextOffset_ = matchEnd_;
    return true;
}

// The end anchor works during the match, so a|ab accepts "ab": PCRE2 goes back from the first
// alternative to the second. The start is still compared because \K can move it. Resetting the
// position makes the answer independent of earlier `find` calls.
bool PatternMatcher::matches() {
    nextOffset_ = 0;
    lastMatchEmpty_ = false;
    return find() && matchStart_ == 0 && matchEnd_ == subject_.size();
}

// Offsets lie in pairs, group 0 being the whole match. For ([0-9]+)-([0-9]+) on "12-345", group 2
// reads entries 4 and 5, which are 3 and 6, and gives "345". A group that took no part in the
// match gives an empty string.
std::string PatternMatcher::group(std::size_t index) const {
    if (!matched_ || index >= groupCount()) return std::string();
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData_);
    const PCRE2_SIZE start = offsets[2 * index];
    const PCRE2_SIZE end = offsets[2 * index + 1];
    if (start == PCRE2_UNSET || end < start) return std::string();
    return subject_.substr(start, end - start);
}

// Counts group 0 as well, so a pattern with two capture groups answers 3, even before a match.
std::size_t PatternMatcher::groupCount() const {
    return matchData_ == nullptr ? 0 : pcre2_get_ovector_count(matchData_);
}

}  // namespace vindelrules_39_0
