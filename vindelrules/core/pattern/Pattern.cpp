/*
 * Owns one block of compiled PCRE2 code for each pattern object. Compiling and copying either
 * yield a block that the object must free or throw, and moving hands the block over and leaves
 * null behind. Destruction and both assignments free through `release`, which accepts null.
 */
#include "vindelrules/core/pattern/Pattern.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "vindelrules/core/pattern/Pcre2.h"

namespace vindelrules_39_0 {

namespace {

// Whole-subject matches of UTF-8 texts.
constexpr std::uint32_t kFesteOptionen = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

struct CompileContextDeleter {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};

// The caller owns the returned code. The context is needed during compilation alone and is freed
// on the throwing path too.
pcre2_code* compile(const std::string& text, std::uint32_t options) {
    // A line end is LF alone, whatever PCRE2 was built with; field values are written that way.
    const std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(pcre2_compile_context_create(nullptr));
    if (!context) throw std::bad_alloc();
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    // PCRE2 demands both output variables, even though the exception carries just the pattern
    // text.
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), options | kFesteOptionen,
                                     &errorCode, &errorOffset, context.get());
    if (code == nullptr) throw std::runtime_error("Pattern " + text + " nicht valide");
    return code;
}

pcre2_code* copyCode(const pcre2_code* code) {
    // Null stays null, so copying a released pattern gives a released pattern instead of a memory
    // error.
    if (code == nullptr) return nullptr;
    pcre2_code* copy = pcre2_code_copy(code);
    if (copy == nullptr) throw std::bad_alloc();
    return copy;
}

}  // namespace

Pattern::Pattern(const std::string& text, std::uint32_t options) : code_(compile(text, options)) {}

Pattern::Pattern(const Pattern& other) : code_(copyCode(other.code_)) {}

Pattern& Pattern::operator=(const Pattern& other) {
    if (this != &other) {
        // Copied before the release, so that a failed copy throws while this pattern still holds
        // its old code.
        pcre2_code* copy = copyCode(other.code_);
        release();
        code_ = copy;
    }
    return *this;
}

Pattern::Pattern(Pattern&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

Pattern& Pattern::operator=(Pattern&& other) noexcept {
    // Without this test a self-move would free the code and leave the pattern released.
    if (this != &other) {
        release();
        code_ = std::exchange(other.code_, nullptr);
    }
    return *this;
}

Pattern::~Pattern() {
    release();
}

void Pattern::release() noexcept {
    pcre2_code_free(code_);
    code_ = nullptr;
}

}  // namespace vindelrules_39_0
