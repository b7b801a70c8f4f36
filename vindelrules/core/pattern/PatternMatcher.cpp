#include "vindelrules/core/pattern/PatternMatcher.h"

#include <new>

#include "vindelrules/core/pattern/Pcre2.h"

namespace vindelrules_39_0 {

PatternMatcher::PatternMatcher(const Pattern& pattern, const std::string& subject, std::uint32_t matchLimit)
    : pattern_(pattern), subject_(subject) {
    if (pattern_.isReleased()) return;
    matchData_ = pcre2_match_data_create_from_pattern(pattern_.code(), nullptr);
    matchContext_ = pcre2_match_context_create(nullptr);
    if (matchData_ == nullptr || matchContext_ == nullptr) {
        pcre2_match_data_free(matchData_);
        pcre2_match_context_free(matchContext_);
        throw std::bad_alloc();
    }
    pcre2_set_match_limit(matchContext_, matchLimit);
}

PatternMatcher::~PatternMatcher() {
    pcre2_match_data_free(matchData_);
    pcre2_match_context_free(matchContext_);
}

bool PatternMatcher::find() {
    matched_ = false;
    // A released pattern matches nothing.
    if (matchData_ == nullptr) return false;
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

bool PatternMatcher::matches() {
    nextOffset_ = 0;
    lastMatchEmpty_ = false;
    return find() && matchStart_ == 0 && matchEnd_ == subject_.size();
}

std::string PatternMatcher::group(std::size_t index) const {
    if (!matched_ || index >= groupCount()) return std::string();
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData_);
    const PCRE2_SIZE start = offsets[2 * index];
    const PCRE2_SIZE end = offsets[2 * index + 1];
    if (start == PCRE2_UNSET || end < start) return std::string();
    return subject_.substr(start, end - start);
}

std::size_t PatternMatcher::groupCount() const {
    return matchData_ == nullptr ? 0 : pcre2_get_ovector_count(matchData_);
}

}  // namespace vindelrules_39_0
