#pragma once

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavo::test {

namespace detail {

inline std::string quoted(const std::string& path) {
    std::string out = "'";
    for (const char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string run(const std::string& command, const std::string& path) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    if (::pclose(pipe) != 0) throw std::runtime_error("pdftotext cannot read " + path);
    return text;
}

inline std::string attribute(const std::string& element, const std::string& name) {
    const std::size_t start = element.find(" " + name + "=\"");
    if (start == std::string::npos) return "";
    const std::size_t value = start + name.size() + 3;
    return element.substr(value, element.find('"', value) - value);
}

inline double number(const std::string& element, const std::string& name) {
    const std::string text = attribute(element, name);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

inline std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

}  // namespace detail

/// The text of a PDF as `pdftotext -layout` reads it, of the pages `first` to `last` (0: all). Pages are
/// separated by form feeds. Throws std::runtime_error when the tool fails, as it does on a broken PDF.
inline std::string pdfText(const std::string& path, int first = 0, int last = 0) {
    std::string command = "pdftotext -layout -enc UTF-8";
    if (first > 0) command += " -f " + std::to_string(first);
    if (last > 0) command += " -l " + std::to_string(last);
    return detail::run(command + " " + detail::quoted(path) + " - 2>/dev/null", path);
}

/// A word of a PDF with its box in points, measured from the top-left corner of its page (from 1).
struct PdfWord {
    int page = 0;
    std::string text;
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

/// The title and the words of a PDF, as `pdftotext -bbox` finds them.
struct PdfWords {
    std::string title;
    std::vector<PdfWord> words;

    /// The first word with this text; throws std::runtime_error when there is none.
    const PdfWord& find(const std::string& text) const {
        for (const PdfWord& word : words) {
            if (word.text == text) return word;
        }
        throw std::runtime_error("no word " + text + " in the PDF");
    }
};

inline PdfWords pdfWords(const std::string& path) {
    const std::string html = detail::run("pdftotext -bbox -enc UTF-8 " + detail::quoted(path) + " - 2>/dev/null", path);
    PdfWords result;
    const std::size_t title = html.find("<title>");
    if (title != std::string::npos) {
        result.title = detail::unescaped(html.substr(title + 7, html.find("</title>") - title - 7));
    }
    int page = 0;
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 6, "<page ") == 0) ++page;
        if (html.compare(at, 6, "<word ") != 0) continue;
        const std::size_t close = html.find('>', at);
        const std::string element = html.substr(at, close - at);
        const std::size_t end = html.find("</word>", close);
        result.words.push_back({page, detail::unescaped(html.substr(close + 1, end - close - 1)),
                                detail::number(element, "xMin"), detail::number(element, "yMin"),
                                detail::number(element, "xMax"), detail::number(element, "yMax")});
    }
    return result;
}

}  // namespace tavo::test
