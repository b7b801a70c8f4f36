#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavo::util::xml {

/// Computes the new content of an element from its raw content (UTF-8, references undecoded).
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    virtual std::string transform(const std::string& rawContent) = 0;
};

/// Gives the same text whatever the content.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string&) override { return text_; }

private:
    std::string text_;
};

/// Offset in the output text where a replacement begins, and its length in bytes.
using XmlReplacementPosition = std::pair<std::int32_t, std::int32_t>;

/// Which element contents a read replaces while it copies the document, and where each
/// replacement landed in the copy. Entries keep their order; indices count from 0.
class XmlTransformationTable {
public:
    struct Entry {
        std::string path;
        ITransformationFunction* function;  // borrowed; owned by the caller or by the table
    };

    /// An entry whose elements get `replacement` as their content.
    std::size_t addStatic(std::string path, std::string replacement);
    /// An entry with the caller's function, which must outlive every read with this table.
    std::size_t add(std::string path, ITransformationFunction& function);

    /// The positions of the first entry with exactly this path text; empty when there is none.
    std::vector<XmlReplacementPosition> positions(const std::string& path) const;
    std::vector<XmlReplacementPosition> positions(std::size_t index) const;

    const std::vector<Entry>& entries() const { return entries_; }
    void recordPosition(std::size_t index, XmlReplacementPosition position);

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<StaticTransformationFunction>> ownedFunctions_;
    std::vector<std::vector<XmlReplacementPosition>> positions_;
};

}  // namespace tavo::util::xml
