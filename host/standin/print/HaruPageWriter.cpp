#include "host/standin/print/HaruPageWriter.h"

#include <algorithm>
#include <utility>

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

// Gives a member another value for the time of a call, and back its own when the call ends or throws.
template <typename T>
class Setting {
public:
    Setting(T& member, T value) : member_(member), own_(std::exchange(member, std::move(value))) {}
    ~Setting() { member_ = std::move(own_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    T& member_;
    T own_;
};

}  // namespace

std::unique_ptr<PageWriter> makeHaruPageWriter() {
    return std::make_unique<HaruPageWriter>();
}

HaruPageWriter::HaruPageWriter() : cursor_(kFlowTop) {
    doc_.addPage();
}

void HaruPageWriter::setTitle(const std::string& title) {
    placeHeld(0.0);
    doc_.setTitle(singleLine(title));
}

void HaruPageWriter::paragraph(const std::string& text, const TextStyle& style, double indent, double spaceBefore) {
    checkSize(style);
    const double left = std::min(length(indent), kContentWidth);
    const double width = kContentWidth - left;
    const double space = length(spaceBefore);
    std::vector<std::string> lines = breakLines(toCp1252(text), metrics(style), style.size, width);
    if (lines.empty()) return;
    const double step = lineHeight(style);
    const double height = space + static_cast<double>(lines.size()) * step;
    flow(height, space + step, [this, lines = std::move(lines), style, left, width, space] {
        double before = space;
        for (const std::string& line : lines) {
            const double top = place(before, lineHeight(style));
            before = 0.0;
            drawLine(line, style, kMarginLeft + left, width, top);
        }
    });
}

void HaruPageWriter::rule(double spaceBefore) {
    const double space = length(spaceBefore);
    flow(space, space, [this, space] {
        const double top = place(space, 0.0);
        doc_.line(doc_.pageCount(), kMarginLeft, top, kMarginLeft + kContentWidth, top, kThinLine);
    });
}

void HaruPageWriter::keepWithNext() {
    if (!inHead_) keepNext_ = true;
}

void HaruPageWriter::setPageHead(std::function<void()> head) {
    head_ = std::move(head);
}

void HaruPageWriter::pageBreak() {
    placeHeld(0.0);
    if (flowUsed() || fixedOnLastPage_) newPage();
}

int HaruPageWriter::pageCount() {
    placeHeld(0.0);
    return doc_.pageCount();
}

void HaruPageWriter::fixedText(int page, const std::string& text, const TextStyle& style, double x, double y) {
    checkSize(style);
    if (measured_ != nullptr) return;
    placeHeld(0.0);
    const std::string line = singleLine(text);
    const double width = metrics(style).textWidth(line, style.size);
    doc_.text(page, style.weight, style.size, startOf(style.alignment, x, width), y, line);
    if (page == doc_.pageCount()) fixedOnLastPage_ = true;
}

void HaruPageWriter::fixedLine(int page, double x1, double y1, double x2, double y2) {
    if (measured_ != nullptr) return;
    placeHeld(0.0);
    doc_.line(page, x1, y1, x2, y2, kThinLine);
    if (page == doc_.pageCount()) fixedOnLastPage_ = true;
}

void HaruPageWriter::save(const std::string& path) {
    placeHeld(0.0);
    replaceFile(path, doc_.serialise());
}

bool HaruPageWriter::flowUsed() const {
    return cursor_ > kFlowTop;
}

void HaruPageWriter::newPage() {
    blankPage();
    if (!head_ || inHead_) return;
    // A head that fills its page must not begin another one, and another head, without end.
    const Setting<bool> inHead(inHead_, true);
    head_();
}

void HaruPageWriter::blankPage() {
    doc_.addPage();
    cursor_ = kFlowTop;
    fixedOnLastPage_ = false;
}

// The head is laid out without being drawn: its items of the flow are only added up, its fixed items skipped.
double HaruPageWriter::roomUnder(const std::function<void()>& head) {
    if (!head || inHead_) return kFlowHeight;
    double used = 0.0;
    const Setting<bool> inHead(inHead_, true);
    const Setting<double*> measured(measured_, &used);
    head();
    return kFlowHeight - used;
}

// Puts an item on the flow that takes `height` in all, of which `opening` must stand on one page with the
// items held back before it; an item to be kept with the next one is held back itself.
void HaruPageWriter::flow(double height, double opening, std::function<void()> draw) {
    if (measured_ != nullptr) {
        *measured_ += height;
        return;
    }
    if (keepNext_ && !inHead_) {
        keepNext_ = false;
        held_.push_back({height, std::move(draw), head_});
        return;
    }
    placeHeld(opening);
    draw();
}

// Draws the items held back, on a new page when they and the `following` room of the item they stay with
// do not fit on this one but would on a page of their own. Each is drawn under the head that was in force
// when it was held, and a new page opens with that of the first: a block's title held before the block set
// its head begins the page, and no head of that block before it.
void HaruPageWriter::placeHeld(double following) {
    if (held_.empty() || measured_ != nullptr) return;
    // Taken out first, so that the head of a new page goes onto it directly.
    const std::vector<HeldItem> held = std::exchange(held_, {});
    double together = following;
    for (const HeldItem& item : held) together += item.height;
    if (cursor_ + together > kFlowBottom && together <= roomUnder(held.front().head) && flowUsed()) {
        const Setting<std::function<void()>> head(head_, held.front().head);
        newPage();
    }
    for (const HeldItem& item : held) {
        const Setting<std::function<void()>> head(head_, item.head);
        item.draw();
    }
}

// Reserves `height` of the flow after `spaceBefore` and answers its top on the last page. What does not fit
// starts a new page, without the space before it; on a page the flow has not touched, it stays. A head that
// would leave too little room for it gives way: the page begins with the item instead.
double HaruPageWriter::place(double spaceBefore, double height) {
    double top = cursor_ + spaceBefore;
    if (top + height > kFlowBottom && flowUsed()) {
        if (height <= roomUnder(head_)) {
            newPage();
        } else {
            blankPage();
        }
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
