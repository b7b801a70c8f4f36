/*
 * Converts the case of UTF-8 text one code point at a time, using the counterparts in the
 * character table. Both public functions run the same loop and differ only in the target. The
 * small j with caron is handled apart, since its upper case takes two code points.
 */
#include "util/CharacterTable.h"
#include "util/Utf8.h"
#include "util/Utf8Step.h"

namespace tavo::util {
namespace {

constexpr char16_t kCombiningCaron = 0x030C;
constexpr char16_t kSmallJWithCaron = 0x01F0;  // has no single upper-case letter
constexpr char16_t kLastTableCodePoint = 0x20AC;

enum class Case { Lower, Upper };

char16_t counterpart(char16_t codePoint, Case target) {
    if (codePoint > kLastTableCodePoint) return codePoint;
    const CharacterInfo& info = characterInfo(codePoint);
    const std::int32_t from = target == Case::Lower ? charclass::kUpperCase : charclass::kLowerCase;
    // The counterpart field works in both directions, so the class check keeps a letter that
    // already has the target case from being flipped. A letter with counterpart 0, such as U+00DF,
    // stays unchanged.
    return info.subCategory == from && info.caseCounterpart != 0 ? info.caseCounterpart : codePoint;
}

std::string convert(std::string_view text, Case target) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t p = 0; p < text.size();) {
        const detail::Utf8Step step = detail::stepAt(text, p);
        if (!step.decoded) {  // NOLINT(bugprone-branch-clone): bytes that are no character pass unchanged too.
            out.append(text.substr(p, step.length));
        } else if (target == Case::Upper && step.codePoint == kSmallJWithCaron) {
            out.push_back('J');
            appendCodePoint(out, kCombiningCaron);
        } else if (target == Case::Lower && step.codePoint == kCombiningCaron && !out.empty() && out.back() == 'j') {
            // The j is looked for in the output, so "J" plus caron, whose J has just been lowered,
            // is joined just like "j" plus caron.
            out.pop_back();
            appendCodePoint(out, kSmallJWithCaron);
        } else if (const char16_t converted = counterpart(step.codePoint, target); converted != step.codePoint) {
            appendCodePoint(out, converted);
        } else {
            out.append(text.substr(p, step.length));
        }
        p += step.length;
    }
    return out;
}

}  // namespace

std::string toLowerCase(std::string_view text) {
    return convert(text, Case::Lower);
}

std::string toUpperCase(std::string_view text) {
    return convert(text, Case::Upper);
}

}  // namespace tavo::util
