#pragma once

#include <cstdint>
#include <string>

struct pcre2_real_code_8;

namespace vindelrules_39_0 {

/// A compiled regular expression that always matches the whole subject: it is compiled anchored at both
/// ends, in UTF-8 mode, with LF as the only line end and without Unicode character properties for \d, \w
/// and the POSIX classes. So [0-9]{4} accepts exactly four digits and nothing around them.
/// Copying copies the compiled code; a moved-from or released pattern holds none and matches nothing.
class Pattern {
public:
    /// Compiles `text` with the PCRE2 compile `options` (see Pcre2.h) added to the fixed ones.
    /// Throws std::runtime_error "Pattern <text> nicht valide" when the text does not compile.
    explicit Pattern(const std::string& text, std::uint32_t options = 0);

    Pattern(const Pattern& other);
    Pattern& operator=(const Pattern& other);
    Pattern(Pattern&& other) noexcept;
    Pattern& operator=(Pattern&& other) noexcept;
    ~Pattern();

    /// An independent copy of the compiled code.
    Pattern clone() const { return *this; }

    /// Frees the compiled code; calling it again does nothing.
    void release() noexcept;

    bool isReleased() const noexcept { return code_ == nullptr; }

    /// The compiled code for the matcher; null after release.
    const pcre2_real_code_8* code() const noexcept { return code_; }

private:
    pcre2_real_code_8* code_ = nullptr;
};

}  // namespace vindelrules_39_0
