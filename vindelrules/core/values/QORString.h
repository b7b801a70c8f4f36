#pragma once

#include <string>
#include <utility>

namespace vindelrules_39_0 {

/// A text value of a rule, remembering whether it stands for a missing field value (null) or for one that
/// could not be evaluated (invalid). Order and equality look at the text alone.
class QORString final {
public:
    explicit QORString(std::string text, bool isNull = false, bool isInvalid = false)
        : text_(std::move(text)), isNull_(isNull), isInvalid_(isInvalid) {}

    /// The empty text of a missing field value.
    static const QORString& nullWert();
    /// The empty text of a field value that could not be evaluated.
    static const QORString& ungueltig();

    const std::string& text() const noexcept { return text_; }
    bool isEmpty() const noexcept { return text_.empty(); }
    bool isNull() const noexcept { return isNull_; }
    bool isInvalid() const noexcept { return isInvalid_; }

    /// Byte order of the texts; the key order of sets and maps of strings.
    friend bool operator<(const QORString& a, const QORString& b) { return a.text_ < b.text_; }
    friend bool operator==(const QORString& a, const QORString& b) { return a.text_ == b.text_; }

    /// Null only when both are null; invalid when either is.
    friend QORString operator+(const QORString& a, const QORString& b) {
        return QORString(a.text_ + b.text_, a.isNull_ && b.isNull_, a.isInvalid_ || b.isInvalid_);
    }
    /// Null only when `a` is null and `b` empty; invalid when `a` is.
    friend QORString operator+(const QORString& a, const std::string& b) {
        return QORString(a.text_ + b, a.isNull_ && b.empty(), a.isInvalid_);
    }

private:
    std::string text_;
    bool isNull_;
    bool isInvalid_;
};

}  // namespace vindelrules_39_0
