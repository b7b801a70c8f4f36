#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vindelrules/core/pattern/Pattern.h"

struct pcre2_real_general_context_8;
struct pcre2_real_match_data_8;
struct pcre2_real_match_context_8;

namespace vindelrules_39_0 {

namespace detail {

/// Room for what PCRE2 allocates for one matcher: its contexts, its match data and the first frames of
/// backtracking, handed out front to back. What does not fit comes from the heap.
struct MatcherSpeicher {
    static constexpr std::size_t kGroesse = std::size_t{24} * 1024;
    alignas(std::max_align_t) std::byte bytes[kGroesse];
    std::size_t belegt = 0;
};

}  // namespace detail

/// Matches one pattern against one subject. Both are referenced, not copied: the caller keeps them alive
/// while the matcher is used. A matcher owns its match data, so any number of matchers may use one pattern
/// at the same time; a matcher itself belongs to one thread.
///
/// The match limit bounds the backtracking work of one search. A search that exceeds it counts as no
/// match, as does every other failure that PCRE2 reports (a subject that is not valid UTF-8, for one).
class PatternMatcher {
public:
    /// Bound of a search when the caller names none. Field values that a format accepts take a few
    /// thousand steps at most; a text that sets a pattern backtracking without end gives up here within
    /// milliseconds instead of seconds.
    static constexpr std::uint32_t kStandardMatchLimit = 100'000;

    PatternMatcher(const Pattern& pattern, const std::string& subject, std::uint32_t matchLimit = kStandardMatchLimit);
    PatternMatcher(const Pattern&&, const std::string&, std::uint32_t = kStandardMatchLimit) = delete;
    PatternMatcher(const Pattern&, const std::string&&, std::uint32_t = kStandardMatchLimit) = delete;

    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;
    ~PatternMatcher();

    /// Searches from where the last match ended (from the start at first). On a match, remembers it and
    /// returns true. After an empty match the next search starts one byte further, so that a loop over
    /// `find` ends.
    bool find();

    /// Searches from the start again; true when the match covers the whole subject.
    bool matches();

    /// The text of capture group `index` of the last match, 0 being the whole match. The empty text when
    /// the last search failed, the group took no part, or `index` is not below groupCount().
    std::string group(std::size_t index) const;

    /// The number of capture groups plus one.
    std::size_t groupCount() const;

    /// Byte offsets of the last match in the subject; meaningful only after a successful search.
    std::size_t matchStart() const noexcept { return matchStart_; }
    std::size_t matchEnd() const noexcept { return matchEnd_; }

private:
    const Pattern& pattern_;
    const std::string& subject_;
    // A search of an ordinary field value takes nothing from the heap: the matcher lives on the stack,
    // and a heap block the size of the backtracking frames would also make the allocator gather up all
    // its small free blocks on every search.
    detail::MatcherSpeicher speicher_;
    pcre2_real_general_context_8* generalContext_ = nullptr;
    pcre2_real_match_data_8* matchData_ = nullptr;
    pcre2_real_match_context_8* matchContext_ = nullptr;
    std::size_t nextOffset_ = 0;
    std::size_t matchStart_ = 0;
    std::size_t matchEnd_ = 0;
    bool matched_ = false;
    bool lastMatchEmpty_ = false;
};

}  // namespace vindelrules_39_0
