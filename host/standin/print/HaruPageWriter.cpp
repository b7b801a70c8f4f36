#include "host/standin/print/HaruPageWriter.h"

#include <algorithm>

#include "host/standin/print/Cp1252.h"
#include "host/standin/print/FileReplacement.h"
#include "host/standin/print/HaruLayout.h"
#include "host/standin/print/LineBreaking.h"

namespace tavo::standin::print {

using namespace layout;

namespace {

// A text that does not wrap keeps its line feeds as blanks.
std::string singleLine(const std::string& text) {
    std::string line = toCp1252(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// Where a text of `width` starts that is aligned at `x` by `alignment`.
double startOf(Alignment alignment, double x, double width) {
    if (alignment == Alignment::Right) return x - width;
    if (alignment == Alignment::Centre) return x - width / 2.0;
    return x;
}

}  // namespace

std::unique_ptr<PageWriter> makeHaruPageWriter() {
    return std::make_unique<HaruPageWriter>();
}

HaruPageWriter::HaruPageWriter() : cursor_(kFlowTop) {
    doc_.addPage();
}

void HaruPageWriter::setTitle(const std::string& title) {
    doc_.setTitle(singleLine(title));
}

void HaruPageWriter::paragraph(const std::string& text, const TextStyle& style, double indent, double spaceBefore) {
    checkSize(style);
    const double left = std::min(length(indent), kContentWidth);
    const double width = kContentWidth - left;
    double space = length(spaceBefore);
    for (const std::string& line : breakLines(toCp1252(text), metrics(style), style.size, width)) {
        const double top = place(space, lineHeight(style));
        space = 0.0;
        drawLine(line, style, kMarginLeft + left, width, top);
    }
}

void HaruPageWriter::rule(double spaceBefore) {
    const double top = place(length(spaceBefore), 0.0);
    doc_.line(doc_.pageCount(), kMarginLeft, top, kMarginLeft + kContentWidth, top, kThinLine);
}

void HaruPageWriter::pageBreak() {
    if (flowUsed() || fixedOnLastPage_) newPage();
}

int HaruPageWriter::pageCount() const {
    return doc_.pageCount();
}

void HaruPageWriter::fixedText(int page, const std::string& text, const TextStyle& style, double x, double y) {
    checkSize(style);
    const std::string line = singleLine(text);
    const double width = metrics(style).textWidth(line, style.size);
    doc_.text(page, style.weight, style.size, startOf(style.alignment, x, width), y, line);
    if (page == doc_.pageCount()) fixedOnLastPage_ = true;
}

void HaruPageWriter::fixedLine(int page, double x1, double y1, double x2, double y2) {
    doc_.line(page, x1, y1, x2, y2, kThinLine);
    if (page == doc_.pageCount()) fixedOnLastPage_ = true;
}

void HaruPageWriter::save(const std::string& path) {
    replaceFile(path, doc_.serialise());
}

bool HaruPageWriter::flowUsed() const {
    return cursor_ > kFlowTop;
}

void HaruPageWriter::newPage() {
    doc_.addPage();
    cursor_ = kFlowTop;
    fixedOnLastPage_ = false;
}

// Reserves `height` of the flow after `spaceBefore` and answers its top on the last page. What does not fit
// starts a new page, without the space before it; on a page the flow has not touched, it stays.
double HaruPageWriter::place(double spaceBefore, double height) {
    double top = cursor_ + spaceBefore;
    if (top + height > kFlowBottom && flowUsed()) {
        newPage();
        top = cursor_;
    }
    cursor_ = top + height;
    return top;
}

// One line of a wrapped text, aligned within the `width` from `left`, in the line box from `top` down.
void HaruPageWriter::drawLine(const std::string& line, const TextStyle& style, double left, double width, double top) {
    const double textWidth = metrics(style).textWidth(line, style.size);
    const double x = style.alignment == Alignment::Right    ? left + width
                     : style.alignment == Alignment::Centre ? left + width / 2.0
                                                            : left;
    const double baseline = top + style.size * kBaselineDepth * kMillimetresPerPoint;
    doc_.text(doc_.pageCount(), style.weight, style.size, startOf(style.alignment, x, textWidth), baseline, line);
}

}  // namespace tavo::standin::print
