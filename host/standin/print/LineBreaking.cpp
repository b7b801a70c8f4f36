/*
 * Measures single-byte text and breaks it into lines by filling each line greedily. breakLines
 * cuts the text at line feeds and each piece at blanks, and hands the words in order to a
 * LineFiller, which appends finished lines straight to the result vector. The filler carries the
 * open line and its width from word to word, so endLine must follow the last word of each piece or
 * that line would be missing.
 */
#include "host/standin/print/LineBreaking.h"

#include <algorithm>
#include <utility>

namespace tavo::standin::print {

namespace {

// Lets a text that fits exactly survive the rounding of its summed widths.
constexpr double kTolerance = 1e-6;

class LineFiller {
public:
    LineFiller(const FontMetrics& metrics, double size, double width, std::vector<std::string>& lines)
        : metrics_(metrics), size_(size), width_(width + kTolerance), lines_(lines) {}

    void addWord(std::string_view word) {
        const double wordWidth = metrics_.textWidth(word, size_);
        if (!line_.empty()) {
            const double joined = lineWidth_ + metrics_.textWidth(" ", size_) + wordWidth;
            if (joined <= width_) {
                line_ += ' ';
                line_ += word;
                lineWidth_ = joined;
                return;
            }
            endLine();
        }
        if (wordWidth <= width_) {
            line_ = word;
            lineWidth_ = wordWidth;
            return;
        }
        // A word too wide for a whole line starts on a fresh one and is cut by character. Its last
        // part stays open, so the next word may still join it.
        for (const char c : word) {
            const double charWidth = metrics_.textWidth(std::string_view(&c, 1), size_);
            if (!line_.empty() && lineWidth_ + charWidth > width_) endLine();
            line_ += c;
            lineWidth_ += charWidth;
        }
    }

    void endLine() {
        lines_.push_back(std::move(line_));
        // A moved-from string has no specified content, so it is cleared before the next line is
        // built in it.
        line_.clear();
        lineWidth_ = 0.0;
    }

private:
    const FontMetrics& metrics_;
    double size_;
    double width_;
    std::vector<std::string>& lines_;
    std::string line_;
    double lineWidth_ = 0.0;
};

}  // namespace

double FontMetrics::textWidth(std::string_view text, double size) const {
    std::uint64_t thousandths = 0;
    // The cast keeps bytes from 0x80 up from becoming negative indices where char is signed. A sum
    // of 5000 at 12 points gives 5 * 12 = 60 points, or about 21.17 mm.
    for (const char c : text) thousandths += widths[static_cast<unsigned char>(c)];
    return static_cast<double>(thousandths) / 1000.0 * size * kMillimetresPerPoint;
}

std::vector<std::string> breakLines(std::string_view text, const FontMetrics& metrics, double size, double width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    LineFiller filler(metrics, size, width, lines);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // After a closing line feed start equals the text's size, which substr allows; the empty
        // piece then gives a last empty line, so "a\n" makes two lines.
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        std::size_t position = 0;
        while (position < piece.size()) {
            const std::size_t wordStart = piece.find_first_not_of(' ', position);
            if (wordStart == std::string_view::npos) break;
            const std::size_t wordEnd = std::min(piece.find(' ', wordStart), piece.size());
            filler.addWord(piece.substr(wordStart, wordEnd - wordStart));
            position = wordEnd;
        }
        filler.endLine();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tavo::standin::print
