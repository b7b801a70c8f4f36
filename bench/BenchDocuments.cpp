/*
 * Builds large transfer documents for the benchmark by repeating the single payload block of an
 * example, and reads such an example from disk. The block is found by plain text search, not by an
 * XML parser, so the example must match the search strings exactly, including indentation and line
 * break.
 */
#include "bench/BenchDocuments.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tavo::bench {

namespace {

constexpr std::string_view kBlockStart = "    <Nutzdatenblock>";
constexpr std::string_view kBlockEnd = "</Nutzdatenblock>\n";
constexpr std::string_view kTicket = "<NutzdatenTicket>T1</NutzdatenTicket>";

}  // namespace

std::string multiplyBlocks(const std::string& example, std::int32_t blocks) {
    const std::size_t start = example.find(kBlockStart);
    const std::size_t end = example.find(kBlockEnd);
    // The last test searches again from one character after the first hit, so a second opening tag
    // is refused as well.
    if (start == std::string::npos || end == std::string::npos || end < start ||
        example.find(kBlockStart, start + 1) != std::string::npos) {
        throw std::invalid_argument("the example holds not exactly one payload block");
    }
    // The slice runs from the indentation to the line break after the closing tag, so copies can
    // be joined without a separator.
    const std::string_view block = std::string_view(example).substr(start, end + kBlockEnd.size() - start);
    const std::size_t ticket = block.find(kTicket);
    if (ticket == std::string_view::npos) throw std::invalid_argument("the example's block has no ticket T1");
    const std::string_view beforeTicket = block.substr(0, ticket);
    const std::string_view afterTicket = block.substr(ticket + kTicket.size());

    std::string document = example.substr(0, start);
    // Eight spare bytes per block cover the longer ticket numbers: T10000 needs four characters
    // more than T1.
    document.reserve(example.size() + static_cast<std::size_t>(blocks) * (block.size() + 8));
    for (std::int32_t n = 1; n <= blocks; ++n) {
        document.append(beforeTicket);
        document.append("<NutzdatenTicket>T").append(std::to_string(n)).append("</NutzdatenTicket>");
        document.append(afterTicket);
    }
    document.append(example, end + kBlockEnd.size());
    return document;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Inserting a stream buffer that yields no characters sets the fail bit of the target, so an
    // empty file throws here too.
    if (!in || !content) throw std::runtime_error("cannot read " + path);
    return content.str();
}

}  // namespace tavo::bench
