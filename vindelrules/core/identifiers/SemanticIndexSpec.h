#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vindelrules_39_0 {

class RtInternalIdentifier;

/// Which group instance a level marked INDEX_SEMANTIC stands for: the instance whose index field holds a
/// value, given either as a literal text or as the identifier of a field whose value it is.
/// The empty spec ("no semantic index", by far the commonest) holds nothing on the heap.
class SemanticIndexSpec {
public:
    enum class Kind : std::int32_t { None = 0, Identifier = 1, Text = 2 };

    SemanticIndexSpec() noexcept;
    /// A text spec: the semantic value itself.
    explicit SemanticIndexSpec(std::string text);
    /// An identifier spec: the value of that field; keeps its own copy.
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);

    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    SemanticIndexSpec& operator=(const SemanticIndexSpec& other);
    SemanticIndexSpec& operator=(SemanticIndexSpec&& other) noexcept;
    ~SemanticIndexSpec();

    Kind getKind() const noexcept { return kind_; }
    bool isEmpty() const noexcept { return kind_ == Kind::None; }
    bool isIdentifier() const noexcept { return kind_ == Kind::Identifier; }
    bool isText() const noexcept { return kind_ == Kind::Text; }
    /// The field whose value is the semantic value; null unless this is an identifier spec.
    const RtInternalIdentifier* getIdentifier() const noexcept { return identifier_.get(); }
    /// The semantic value of a text spec; empty otherwise.
    const std::string& getText() const noexcept { return text_; }

    void swap(SemanticIndexSpec& other) noexcept;

    /// Equal kinds, both identifiers absent or equal, equal texts.
    bool equals(const SemanticIndexSpec& other) const;
    /// By kind, then identifier (an absent one first), then text.
    bool less(const SemanticIndexSpec& other) const;
    /// The text's hash for a text spec, the identifier's for an identifier spec, else 0.
    std::size_t hash() const;

    friend bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b) { return a.equals(b); }
    friend bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b) { return a.less(b); }

private:
    Kind kind_ = Kind::None;
    std::unique_ptr<RtInternalIdentifier> identifier_;
    std::string text_;
};

inline void swap(SemanticIndexSpec& a, SemanticIndexSpec& b) noexcept {
    a.swap(b);
}

}  // namespace vindelrules_39_0
