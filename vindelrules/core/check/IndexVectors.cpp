/*
 * Cuts, builds, parses and compares index vectors in free functions that share no state and return
 * new vectors. The two slice functions differ in strictness: copySubVector rejects bounds that do
 * not fit and pads with 0, while subVector clamps them and never throws for a bad range.
 */
#include "vindelrules/core/check/IndexVectors.h"

#include <algorithm>
#include <boost/algorithm/string/trim.hpp>
#include <charconv>
#include <stdexcept>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace vindelrules_39_0 {

Indices copySubVector(const Indices& source, std::size_t from, std::size_t to) {
    if (source.size() < from || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    // Returns before the padding: (1, 2) from 2 to 5 gives an empty vector, not three zeros.
    if (from == source.size() || from == to) return {};
    Indices result(source.begin() + static_cast<std::ptrdiff_t>(from),
                   source.begin() + static_cast<std::ptrdiff_t>(std::min(to, source.size())));
    // (4, 5, 6) from 1 to 5 copies (5, 6) and is padded here to (5, 6, 0, 0).
    result.resize(to - from, 0);
    return result;
}

Indices subVector(const Indices& source, std::size_t from, std::size_t to) {
    const std::size_t end = std::min(to, source.size());
    // Also catches a `to` below `from`, which would otherwise form a reversed iterator range.
    if (from >= end) return {};
    return Indices(source.begin() + static_cast<std::ptrdiff_t>(from),
                   source.begin() + static_cast<std::ptrdiff_t>(end));
}

Indices numberAndIndices(const RtInternalIdentifier& identifier) {
    Indices result{identifier.getNumber()};
    result.insert(result.end(), identifier.getIndices().begin(), identifier.getIndices().end());
    return result;
}

Indices numberAndIndicesButLast(const RtInternalIdentifier& identifier) {
    Indices result = numberAndIndices(identifier);
    // The size is 1 when there are no indices; the check keeps the number from being removed in
    // place of an index.
    if (result.size() > 1) result.pop_back();
    return result;
}

std::int32_t lastIndex(const RtInternalIdentifier& identifier) {
    if (identifier.getIndices().empty()) throw std::out_of_range("Der Identifier hat keine Indizes.");
    return identifier.getIndices().back();
}

Indices parseIndexList(std::string_view text) {
    Indices result;
    // Only a wholly blank text means an empty list; a blank element, as in "1,,2" or "1,", throws
    // below.
    if (boost::algorithm::trim_copy(std::string(text)).empty()) return result;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is far larger than the rest, and substr cuts it to
        // the end of the text.
        const std::string element = boost::algorithm::trim_copy(std::string(text.substr(start, comma - start)));
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(element.data(), element.data() + element.size(), value);
        // from_chars stops at the first character it cannot use, so the end is compared as well:
        // "12x" would otherwise pass as 12. A leading "+" is rejected too.
        if (element.empty() || error != std::errc() || end != element.data() + element.size()) {
            throw std::invalid_argument("Kein Index: '" + element + "'");
        }
        result.push_back(value);
        if (comma == std::string_view::npos) return result;
        start = comma + 1;
    }
}

bool containsSlash(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

bool agreeFrom(const Indices& a, const Indices& b, std::size_t from) {
    if (a.size() != b.size()) return false;
    return from >= a.size() || std::equal(a.begin() + static_cast<std::ptrdiff_t>(from), a.end(),
                                          b.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace vindelrules_39_0
